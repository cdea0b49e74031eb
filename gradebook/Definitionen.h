#pragma once
// The whole state of the gradebook in memory: fixed-capacity tables, the database
// parameters, the distributions, the counts of the last evaluated test and the
// shared variables through which the windows exchange selection, flags and hand-over.
//
// Table rules: used entries are packed at the front (Lernbereiche from index 1),
// a new entry is written at index = count with every field set, removing an entry
// moves all later ones down. Appends go through the helpers in FktSpeziell.h, which
// refuse an append at capacity instead of writing past the end.
//
// "Values" (fields that hold either text read from a file or a number set by the
// program) are kept as text: a number set by the program is stored in its file form.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

using Wert = QString;

constexpr int KapazitaetSchueler = 5001;
constexpr int KapazitaetKlassen = 101;
constexpr int KapazitaetFaecher = 501;
constexpr int KapazitaetNoten = 10001;
constexpr int KapazitaetZSchueler = 1000;
constexpr int KapazitaetLernbereiche = 100; // numbered 1..100
// The entry behind the last learning area is the tree's "new area" placeholder.
constexpr int MaxLernbereiche = KapazitaetLernbereiche - 1;
constexpr int KapazitaetFloskeln = 200;     // numbered 1..200

constexpr int32_t ErsteSchuelerID = 10000;
constexpr int32_t GrenzeSchuelerID = 50000; // first number no longer a student ID
constexpr int32_t ErsteFachID = 50000;
constexpr int32_t GrenzeFachID = 90000;     // first number no longer a subject ID

struct KlasseSatz {
    QString Jahr;
    QString Name;
};

struct ProbeSatz {
    QString Datum;
    QString Name;
    QString Dateiname;
    Wert Gesamtpunktzahl;
    std::array<Wert, 5> NGrenze; // 0..4: minimum points for grade k+1
};

struct FachSatz {
    int32_t ID = 0;
    QString Name;
    QString Klasse;
    QString Jahr;
    Wert GrenzeP;
    Wert GrenzeE;
    Wert GrenzeM;
    std::array<ProbeSatz, 21> Probe; // slots 1..20; 0 unused
};

struct SchuelerSatz {
    int32_t ID = 0;
    QString Name;
    QString Klasse;
    QString Jahr;
    std::array<QString, 15> Daten;        // fields 1..14; 0 unused; 5 = sex
    std::array<QString, 12> Beurteilung;  // 0..11
};

struct ZSchuelerSatz {
    int32_t Probe_ID = 0;
    int32_t Fach_ID = 0;
    QString Name;
    Wert Punkte;
    QString Note;
};

struct NotenSatz {
    int32_t Fach_ID = 0;
    int32_t Schueler_ID = 0;
    Wert Teilnahme;
    QString Gesamt1;
    QString Gesamt2;
    std::array<QString, 31> N; // 1..30; 0 unused
    std::array<Wert, 21> P;    // 1..20; 0 unused; negative = grade typed by hand
};

struct LernbereichSatz {
    int32_t Anzahl = 0;
    QString Name;
    std::array<QString, 201> Floskel; // 1..200; 0 unused
};

struct ParameterSatz {
    int32_t NaechsteSchuelerID = 0;
    int32_t NaechsteFachID = 0;
    QString Halbjahreswechsel;
    QString Endjahreswechsel;
    QString AktJahr;
    bool GrenznotenBerechnen = false;
    float GrenznotenPunkteAbstand = 0;
    bool GrenznotenBeruecksichtigen = false;
    float GrenznotenNotenAbstand = 0;
    Wert NotenberechnenMethode;
    float GewichtungE = 0;
    float GewichtungM = 0;
    std::array<QString, 15> SchuelerdatenTitel;       // 1..14
    std::array<QString, 14> Probenbezeichnung;        // grade levels 1..13
    std::array<QString, 14> ExtemporalenBezeichnung;  // grade levels 1..13
};

struct AusdruckstaerkeSatz {
    int16_t Linienstaerke1 = 0;
    int16_t Linienstaerke2 = 0;
    int16_t Linienstaerke3 = 0;
    int16_t Linienstaerke4 = 0;
    int16_t Linienstaerke5 = 0;
    int32_t Graufarbe = 0;
};

struct LayoutZeileSatz {
    int16_t Anzahl = 0;
    std::array<int16_t, 21> Spalte{};
    std::array<int16_t, 21> Position{};
};

struct SchuelerlisteLayoutSatz {
    int16_t Seitenspalten = 0;
    int16_t Zeilen = 0;
    std::array<LayoutZeileSatz, 21> Zeile{};
};

// Tables
inline std::array<SchuelerSatz, KapazitaetSchueler> Schueler;
inline int16_t AnzahlSchueler = 0;
inline std::array<SchuelerSatz, KapazitaetSchueler> AlteSchueler;
inline int16_t AnzahlAlteSchueler = 0;
inline std::array<KlasseSatz, KapazitaetKlassen> Klassen;
inline int16_t AnzahlKlassen = 0;
inline std::array<FachSatz, KapazitaetFaecher> Faecher;
inline int16_t AnzahlFaecher = 0;
inline std::array<NotenSatz, KapazitaetNoten> Noten;
inline int16_t AnzahlNoten = 0;
inline std::array<ZSchuelerSatz, KapazitaetZSchueler> ZSchueler;
inline int16_t AnzahlZSchueler = 0;
inline std::array<LernbereichSatz, KapazitaetLernbereiche + 1> Lernbereiche; // 1..100
inline int16_t AnzahlLernbereiche = 0;

inline int16_t AnzahlFaecherSpalten = 0;

inline ParameterSatz Parameter;

// Distributions of the parameter file
inline float BLLVVerteilung[201][5] = {};
inline float GaussVerteilung[5][5] = {};
inline float EigeneVerteilung[5][5] = {};

// Counts of the last evaluated test
inline std::array<int, 7> NotenHaeufigkeit{};
inline std::array<int16_t, 401> PunkteHaeufigkeit{};

// Printout records
inline AusdruckstaerkeSatz Ausdruckstaerke;
inline SchuelerlisteLayoutSatz SchuelerlisteLayout;

// Shared variables
inline int16_t MaxNote = 0;
inline std::array<QString, 11> Klassenteile;
inline const QString Programmtitel = QStringLiteral("Leistungskontor 3.1");
inline QString Notenformat;
inline bool EreignisseAktiv = false;
inline bool LayoutBereit = false;
inline bool VornameZuerst = false;
inline bool DatenGeaendert = false;
inline bool FormulierungenGeaendert = false;
inline bool DialogErgebnis = false;
inline bool AssistentZurueck = false;
inline Wert UebergabeKlasse;
inline QString UebergabeFach;
inline int32_t AktSchuelerID = 0;
inline int32_t AktFachID = 0;
inline int32_t AktProbe = 0;
inline QString AktKlasse;
inline Wert AufnahmeArt;
inline int16_t KlassenwahlIndex = 0;
inline bool KlickLinks = false;
inline bool KlickKopf = false;
inline int16_t MarkierteFachspalte = 0;
inline int16_t FloskelKlickZeile = 0;
inline QDateTime FloskelKlickZeit;
inline Wert BaumMausX;
inline int32_t BaumMausY = 0;
inline bool BaumMausGedrueckt = false;
inline std::array<int16_t, 13> ValidateZaehler{}; // slots 1..12; 0 unused

class Zeichenflaeche;
// The one drawing surface of printouts and charts (printer, preview or chart box); see
// printing/Zeichenziel.h. Null until the first drawing sets it.
inline Zeichenflaeche* Zeichenziel = nullptr;

// Back to the start state: every table empty, every count 0, every flag false,
// every text empty, every number 0 (used by tests and before loading the main window).
void DefinitionenZuruecksetzen();
