#pragma once
// Lookups by ID, the reset of the deferred-commit countdowns, and the only way to
// append to a table: each append refuses at capacity instead of writing past the end.
#include <QString>
#include <cstdint>

#include "gradebook/Definitionen.h"

// Index of the first used entry with this ID (scanned from 0 upwards), -1 when none.
// The text forms accept an ID given as decimal text (a caption, row data) and compare
// it as a number; a text that is no number finds nothing.
int FachIndex(int32_t id);
int FachIndex(const QString& id);
int SchuelerIndex(int32_t id);
int SchuelerIndex(const QString& id);
// First grade record of the pair, -1 when none.
int NotenIndex(int32_t schuelerId, int32_t fachId);

// All twelve countdowns to 0: no pending commit runs on the next ticks.
void ValidateZaehlerZuruecksetzen();

// Appends a copy of the record at index = count and raises the count; returns the new
// index, or -1 when the table is full (then nothing is changed). The caller shows
// TabelleVollMelden for the table it was refused.
int KlasseAnhaengen(const KlasseSatz& satz);
int FachAnhaengen(const FachSatz& satz);
int SchuelerAnhaengen(const SchuelerSatz& satz);
int AlteSchuelerAnhaengen(const SchuelerSatz& satz);
int NotenAnhaengen(const NotenSatz& satz);
int ZSchuelerAnhaengen(const ZSchuelerSatz& satz);
// Learning areas are numbered from 1: returns 1..99, or -1 when full (entry 100 stays
// the placeholder); the entry behind the new area gets Anzahl 0.
int LernbereichAnhaengen(const LernbereichSatz& satz);
// Appends a phrase to learning area `bereich` (1..AnzahlLernbereiche); returns its
// number 1..200, or -1 when the area is full or does not exist.
int FloskelAnhaengen(int bereich, const QString& floskel);

enum class Tabelle { Schueler, AlteSchueler, Klassen, Faecher, Noten, ZSchueler, Lernbereiche, Floskeln };

// The German text saying that the table is full and the entry was not made.
QString TabelleVollText(Tabelle tabelle);
// Shows TabelleVollText in a message box (OK, "Hinweis:").
void TabelleVollMelden(Tabelle tabelle);

// Takes the next ID from Parameter.NaechsteSchuelerID / NaechsteFachID and raises the
// counter. Returns 0 and changes nothing when the range (10000..49999 students,
// 50000..89999 subjects) is used up; the caller then shows IDsErschoepftMelden.
int32_t NeueSchuelerID();
int32_t NeueFachID();
// Tabelle::Schueler or Tabelle::Faecher.
QString IDsErschoepftText(Tabelle tabelle);
void IDsErschoepftMelden(Tabelle tabelle);
