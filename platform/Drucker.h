#pragma once
// The one printer of the program: the printer dialog sets it up, every printout uses it.
class QPrinter;

QPrinter& Drucker();
