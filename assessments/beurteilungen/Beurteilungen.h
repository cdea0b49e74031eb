#pragma once
// Tab 4 "Beurteilungen": the assessment table of a class in one of twelve slots, its
// floating edit box txtBEingabe, the date button and the first name and sex the phrases
// follow. Handlers are hooked to frmMain's controls by BeurteilungenVerbinden.
#include <QDate>
#include <QString>

#include <QPoint>

class Grid;
class QWidget;
class TextBox;

// Every row as high as its text in the column needs at that column's width.
void ZeilenhoeheAnpassen(Grid& Tabelle, int Spalte);

// The text after the date button: the date, ":" and CR LF, behind a CR LF after a text.
QString DatumszeileAnhaengen(const QString& Text, const QDate& Datum);

// The first name shown for a student's "Nachname Vorname": the part after the last blank.
QString VornameAusName(const QString& Name);

// Lays a floating edit box over the table's current cell; Versatz is the position of
// the table's container on the box's container.
void KastenUeberZelle(TextBox& Kasten, const Grid& Tabelle, const QPoint& Versatz = {});

// Handlers of frmMain.
void cbBHalbjahr_Click();
void cbBKlasse_Click();
void cbBKlasse_GotFocus();
void obBMaennlich_Click();
void obBWeiblich_Click();
void tblBeurteilungen_EnterCell();
void tblBeurteilungen_Scroll();
void tblBeurteilungen_DragOver(QWidget* Source, int X, int Y, int State);
void txtBEingabe_Change();
void txtBEingabe_KeyDown(int& KeyCode, int Shift);
void txtBEingabe_DragOver(QWidget* Source, int X, int Y, int State);
void txtBEingabe_DragDrop(QWidget* Source, int X, int Y);
void btBDatum_Click();
void txtBVorname_GotFocus();
void txtBVorname_LostFocus();

// The status hint in the first panel of the main window's status bar.
void Statushinweis(const QString& Text);
