#pragma once
// The windows were designed for an 8-point sans serif with Arial's metrics; Liberation
// Sans has those metrics, so captions fit their controls as designed.
void StandardschriftSetzen();
