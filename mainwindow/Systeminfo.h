#pragma once
// The two registry values through which the about box finds the system information
// program, answered from this system: the path of such a program on PATH stands for
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" / "PATH"; the MSINFO32 folder value does
// not exist here.
#include <QString>
#include <QStringList>
#include <cstdint>

constexpr uint32_t HKEY_LOCAL_MACHINE_WERT = 0x80000002u;

// True when the value exists; then wert receives its text. Otherwise wert is emptied.
bool RegistrywertLesen(uint32_t wurzel, const QString& schluessel, const QString& name, QString& wert);

// The programs looked for, in this order.
QStringList SysteminfoProgramme();
// Folders searched instead of PATH (tests); empty = PATH.
void SysteminfoSuchpfadSetzen(const QStringList& ordner);

// Starts the program detached, with no arguments and without a shell; false on failure.
bool ProgrammStarten(const QString& pfad);
