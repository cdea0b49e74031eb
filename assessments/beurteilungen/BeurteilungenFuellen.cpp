// Filling the assessment table of the chosen class and slot, and fitting row heights.
#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "assessments/Textmessung.h"
#include "assessments/beurteilungen/Beurteilungen.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabFreigeben.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Farbwert.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Textmesser.h"
#include "platform/steuerelemente/Textvergleich.h"

namespace {
// The installed measurer, each distinct word measured once over all rows of a table:
// the assessments of a class share most of their words.
class Wortspeicher : public Textmesser {
public:
    explicit Wortspeicher(const Textmesser& messer) : messer_(messer), zeilenhoehe_(messer.Zeilenhoehe()) {}
    double Breite(const QString& text) const override
    {
        auto i = breiten_.constFind(text);
        if (i == breiten_.cend())
            i = breiten_.insert(text, messer_.Breite(text));
        return *i;
    }
    double Zeilenhoehe() const override { return zeilenhoehe_; }

private:
    const Textmesser& messer_;
    double zeilenhoehe_;
    mutable QHash<QString, double> breiten_;
};
} // namespace

void ZeilenhoeheAnpassen(Grid& Tabelle, int Spalte)
{
    const int breite = Tabelle.ColWidth(Spalte);
    const Wortspeicher messer(AktuellerTextmesser());
    std::vector<int> hoehen(static_cast<size_t>(Tabelle.Rows()));
    for (int r = 0; r < Tabelle.Rows(); ++r)
        hoehen[static_cast<size_t>(r)] = TextHoehe(Tabelle.TextMatrix(r, Spalte), breite, messer);
    Tabelle.SetRowHeights(hoehen);
}

void BeurteilungenFuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    Grid& t = *f.tblBeurteilungen;
    // Painting pauses instead of hiding the table, which would move the focus.
    t.setUpdatesEnabled(false);
    f.txtBEingabe->hide();
    f.btBDatum->setEnabled(false);
    EreignisseAktiv = false;

    // Only the heading row and the empty last row remain.
    t.SetRows(2);
    t.SetTextMatrix(1, 0, QString());
    t.SetTextMatrix(1, 1, QString());
    t.SetRowData(1, 0);

    if (f.cbBKlasse->ListIndex() < 0) {
        TabBFreigeben(false);
    } else {
        TabBFreigeben(true);
        const int slot = qBound(0, f.cbBHalbjahr->ListIndex(), 11);
        t.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
        t.SetTextMatrix(0, 1, QStringLiteral("Beurteilung"));

        // Each student found is inserted above the earlier ones, then the rows are sorted
        // by name ignoring case; equal names keep that order.
        const QString klasse = f.cbBKlasse->Text();
        std::vector<int> gefunden;
        for (int i = AnzahlSchueler - 1; i >= 0; --i)
            if (Schueler[i].Klasse == klasse && Schueler[i].Jahr == Parameter.AktJahr)
                gefunden.push_back(i);
        if (gefunden.size() >= 2)
            std::stable_sort(gefunden.begin(), gefunden.end(), [](int a, int b) {
                return TextVergleichen(Schueler[a].Name, Schueler[b].Name) < 0;
            });

        const int n = static_cast<int>(gefunden.size());
        t.SetRows(n + 2);
        for (int k = 0; k < n; ++k) {
            const SchuelerSatz& s = Schueler[gefunden[static_cast<size_t>(k)]];
            t.SetTextMatrix(k + 1, 0, s.Name);
            t.SetTextMatrix(k + 1, 1, s.Beurteilung[static_cast<size_t>(slot)]);
            t.SetRowData(k + 1, s.ID);
        }
        t.SetTextMatrix(n + 1, 0, QString());
        t.SetTextMatrix(n + 1, 1, QString());
        t.SetRowData(n + 1, 0);
        t.SetCellBackColorBereich(1, t.Rows() - 1, 0, 0, Farbwert(0xDDDDDD));
        for (int r = 1; r < t.Rows(); ++r)
            t.SetCellAlignment(r, 1, Qt::AlignLeft | Qt::AlignTop);
        t.SetRow(1);
        t.SetCol(0);
    }

    EreignisseAktiv = true;
    ZeilenhoeheAnpassen(t, 1);
    t.setUpdatesEnabled(true);
}
