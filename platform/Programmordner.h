#pragma once
// "The program's own folder": on Linux a per-user data folder, created on first use
// and seeded with the shipped default files from the resources where they are missing.
#include <QString>

QString ProgrammOrdner();               // without trailing slash
QString ProgrammDatei(const QString& name); // ProgrammOrdner() + "/" + name

// Points the program folder somewhere else (tests use a fresh temporary folder).
void ProgrammOrdnerSetzen(const QString& ordner);
