/*
 * Handlers for the buttons and the class box of the student-list tab. Most handlers that change
 * data end by rebuilding the table with SchuelerlisteFuellen. Dialogs get their input and report
 * back through the globals UebergabeKlasse, UebergabeFach and DialogErgebnis.
 * SchuelerlisteVerbinden hooks everything up once per window.
 */
#include "mainwindow/schuelerliste/SchuelerlisteKnoepfe.h"

#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/Loeschfragen.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/Schuelerliste.h"
#include "mainwindow/schuelerliste/SchuelerlisteEditor.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/Start.h"
#include "mainwindow/Typeintraege.h"
#include "mainwindow/TypeintraegeDialoge.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"

void btSNeueKlasse_Click()
{
    ComboBox& box = *Hauptfenster->cbSKlasse;
    box.setFocus();
    // The whole text is selected, so typing replaces the shown class name instead of adding to it.
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
}

void btSKlasseLoeschen_Click()
{
    const QString klasse = Hauptfenster->cbSKlasse->Text();
    if (!KlasseLoeschenFragen(klasse))
        return;
    AnsichtAktualisieren();
}

void btSNeuesFach_Click()
{
    UebergabeKlasse = Hauptfenster->cbSKlasse->Text();
    UebergabeFach.clear();
    DialogErgebnis = false;
    NeuesFachAssistentZeigen(Hauptfenster);
    KlassenSFuellen();
}

void btSFachLoeschen_Click()
{
    Grid& g = *Hauptfenster->tblSSchueler;
    const int c = g.Col();
    if (c < 1 || c > AnzahlFaecherSpalten)
        return;
    // Row 1 holds the heading text, which for a subject of parallel classes ends in "*".
    FachLoeschenFragen(g.TextMatrix(1, c), g.ColData(c));
    // The table is rebuilt whatever the answer was.
    SchuelerlisteFuellen();
}

void btSNeuerSchueler_Click()
{
    Grid& g = *Hauptfenster->tblSSchueler;
    g.SetRow(g.Rows() - 1);
}

void btSSchuelerLoeschen_Click()
{
    Grid& g = *Hauptfenster->tblSSchueler;
    const int32_t id = g.RowData(g.Row());
    // The entry row carries row data 0, so choosing it stops here.
    if (id <= 1000)
        return;
    if (!SchuelerLoeschenFragen(id))
        return;
    SchuelerlisteFuellen();
}

void btSAlteKlassen_Click()
{
    UebergabeKlasse = Hauptfenster->cbSKlasse->Text();
    // It is reset first, so without a class (no dialog shown) nothing is rebuilt.
    DialogErgebnis = false;
    if (!UebergabeKlasse.isEmpty())
        AlteKlassenZeigen();
    if (DialogErgebnis)
        SchuelerlisteFuellen();
}

void cbSKlasse_Click()
{
    SchuelerlisteFuellen();
    AktKlasse = Hauptfenster->cbSKlasse->Text();
    // The current student is cleared, because the table now shows the rows of another class.
    AktSchuelerID = 0;
    PassbildAnzeigen();
}

void cbSKlasse_GotFocus()
{
    Hauptfenster->sbStatusBarPanel1->setText(
        QStringLiteral("Zur Aufnahme einer neuen Klasse hier die Klassenbezeichnung eingeben und Return drücken!"));
}

void cbSKlasse_KeyDown(int& KeyCode, int)
{
    TypeintragKeyDown(*Hauptfenster->cbSKlasse, KeyCode, KlasseSUebernehmen);
}

void cbSKlasse_Validate()
{
    TypeintragValidate(*Hauptfenster->cbSKlasse, KlasseSUebernehmen);
}

void SchuelerlisteVerbinden(frmMain& f)
{
    static const char* const verbunden = "SchuelerlisteVerbunden";
    // The flag is kept as a property on the window itself. Without it, a second call would connect
    // each button again, and every click would run its handler twice.
    if (f.property(verbunden).toBool())
        return;
    f.setProperty(verbunden, true);

    Grid& g = *f.tblSSchueler;
    g.EnterCell = tblSSchueler_EnterCell;
    g.Click = tblSSchueler_Click;
    g.MouseUp = tblSSchueler_MouseUp;
    g.Scroll = tblSSchueler_Scroll;

    TextBox& t = *f.txtSEingabe;
    t.KeyDown = txtSEingabe_KeyDown;
    t.KeyPress = txtSEingabe_KeyPress;
    t.DblClick = txtSEingabe_DblClick;

    ComboBox& box = *f.cbSKlasse;
    box.Click = cbSKlasse_Click;
    box.GotFocus = cbSKlasse_GotFocus;
    box.KeyDown = cbSKlasse_KeyDown;
    box.Validate = cbSKlasse_Validate;

    const std::pair<QPushButton*, void (*)()> knoepfe[] = {
        {f.btSNeueKlasse, btSNeueKlasse_Click},       {f.btSKlasseLoeschen, btSKlasseLoeschen_Click},
        {f.btSNeuesFach, btSNeuesFach_Click},         {f.btSFachLoeschen, btSFachLoeschen_Click},
        {f.btSNeuerSchueler, btSNeuerSchueler_Click}, {f.btSSchuelerLoeschen, btSSchuelerLoeschen_Click},
        {f.btSAlteKlassen, btSAlteKlassen_Click},
    };
    for (const auto& [knopf, handler] : knoepfe)
        QObject::connect(knopf, &QPushButton::clicked, &f, handler);
}
