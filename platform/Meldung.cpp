/*
 * MsgBox hands the question to the installed hook when there is one. Otherwise it shows an
 * application-modal QMessageBox parented to MeldungsEltern, with German button labels whose clicks
 * map back to Antwort values. Both setters store into the same single four-argument hook, and the
 * three-argument form is wrapped so that it drops the information flag.
 */
#include "platform/Meldung.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {
MeldungsHookMitSymbol& hook()
{
    static MeldungsHookMitSymbol h;
    return h;
}

QString zeilenumbrueche(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Runs after the CR LF replacement, so only lone CRs remain here; in the other order each CR
    // LF would become two line breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}

Antwort MsgBox(const QString& text, Knoepfe knoepfe, std::optional<QString> titel, bool information)
{
    // The default applies only when no title is given; an empty string passed in stays empty.
    const QString titelText = titel ? *titel : QStringLiteral("Leistungskontor");
    // The hook receives the title already resolved, as the box would show it.
    if (hook())
        return hook()(text, knoepfe, titelText, information);

    QMessageBox box(MeldungsEltern());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(titelText);
    box.setTextFormat(Qt::PlainText); // a name with "<" must not turn into markup
    box.setText(zeilenumbrueche(text));
    box.setIcon(information ? QMessageBox::Information : QMessageBox::NoIcon);

    struct Knopf {
        QMessageBox::StandardButton art;
        const char* text;
        Antwort antwort;
    };
    static const Knopf ok{QMessageBox::Ok, "OK", Antwort::OK};
    static const Knopf ja{QMessageBox::Yes, "Ja", Antwort::Ja};
    static const Knopf nein{QMessageBox::No, "Nein", Antwort::Nein};
    static const Knopf abbrechen{QMessageBox::Cancel, "Abbrechen", Antwort::Abbrechen};
    std::vector<Knopf> knoepfeListe;
    switch (knoepfe) {
    // Every Knoepfe value fills the list, so zuordnung below always has a front and a back button.
    case Knoepfe::OK: knoepfeListe = {ok}; break;
    case Knoepfe::JaNein: knoepfeListe = {ja, nein}; break;
    case Knoepfe::JaNeinAbbrechen: knoepfeListe = {ja, nein, abbrechen}; break;
    }
    std::vector<std::pair<QAbstractButton*, Antwort>> zuordnung;
    for (const Knopf& k : knoepfeListe) {
        QPushButton* b = box.addButton(k.art);
        // Replaces Qt's own standard-button text with the German label.
        b->setText(QString::fromUtf8(k.text));
        zuordnung.emplace_back(b, k.antwort);
    }
    // The first button is the default; Escape and the window's close box give the last.
    box.setDefaultButton(static_cast<QPushButton*>(zuordnung.front().first));
    box.setEscapeButton(zuordnung.back().first);
    box.exec();

    const QAbstractButton* geklickt = box.clickedButton();
    for (const auto& [knopf, antwort] : zuordnung)
        if (knopf == geklickt)
            return antwort;
    // Reached when the clicked button matches none in the list; this gives the same answer as
    // Escape.
    return zuordnung.back().second;
}

QWidget* MeldungsEltern()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    // At start and after a window closed nothing is active: the main window, the one
    // visible QMainWindow, owns the box.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

void MeldungsHookSetzen(MeldungsHook h)
{
    if (!h) {
        // An empty hook clears the seam, so MsgBox shows windows again.
        hook() = nullptr;
        return;
    }
    hook() = [h = std::move(h)](const QString& text, Knoepfe knoepfe, const QString& titel, bool) {
        return h(text, knoepfe, titel);
    };
}

void MeldungsHookMitSymbolSetzen(MeldungsHookMitSymbol h)
{
    // Stored as given; an empty function clears the seam just as it does above.
    hook() = std::move(h);
}
