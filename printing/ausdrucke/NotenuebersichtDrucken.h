#pragma once
// The grade overviews of a class in a subject and of one student: one landscape page with
// a name column, thirty grade slots in three blocks, half-year marks and averages.
#include <QString>

class Gitteransicht;

// Where a block's half-year boundary G (first slot of the second half-year) is marked, and
// its second half-year label: "2. Hj" after the mark, "2.Hj" closer for G from 10 on.
float HalbjahrMarkeX(float blockX, int grenze);
struct HalbjahrBeschriftung {
    QString text;
    float x;
};
HalbjahrBeschriftung HalbjahrBeschriftungFuer(float blockX, int grenze);

// The test-kind names heading the first two blocks for the grade level of a class text
// (no digit: level 1; above 13: no names).
void Blockueberschriften(const QString& klassentext, QString& proben, QString& extemporalen);

// The boundaries GrenzeP, GrenzeE, GrenzeM of the subject as numbers; 6 each when the
// subject is not found.
void HalbjahrGrenzen(int fachId, int& p, int& e, int& m);

struct NotenuebersichtEingaben {
    QString titel;
    QString namenKopf;       // "Schüler:" or "Fach:"
    QString klassentext;     // the text whose grade level chooses the test names
    int grenzeP = 6;
    int grenzeE = 6;
    int grenzeM = 6;
    float markenLaenge = 16.4f; // how far the half-year marks run down
    const Gitteransicht* tabelle = nullptr;
    int form = 1;            // 1 standard, 2 names only, 3 neither names nor grades
};

// Form 1 to 3 as stored under the key; any other value or none gives 1.
int NotenuebersichtForm(const QString& schluessel);

NotenuebersichtEingaben NotenuebersichtKlasseEingaben(const QString& klasseFach, int fachId, bool fachGewaehlt,
                                                      const Gitteransicht& tabelle, int form);
NotenuebersichtEingaben NotenuebersichtSchuelerEingaben(const QString& name, const QString& klasse,
                                                        const Gitteransicht& tabelle, int form);

void NotenuebersichtZeichnen(const NotenuebersichtEingaben& e);
