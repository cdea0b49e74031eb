#pragma once
// The selection lists of the five tabs: each filler rebuilds its box from the shared
// tables and selects the entry of the current selection (AktKlasse, AktFachID, ...).
#include <QString>

void KlassenSFuellen();
void ProbenAnsichtFuellen();
void Noten1AnsichtFuellen();
void KlasseFachN1Fuellen();
void KlassenN2Fuellen();
void SchuelerN2Fuellen();
void ProbenlisteFuellen(const QString& Text);
void KlasseFachPFuellen();
void KlassenBFuellen();
