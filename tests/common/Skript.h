#pragma once
// Scripts for message boxes, common dialogs and the program's own modal dialogs, so
// that no test ever waits on a window. Without a script every message box, common
// dialog or modal dialog fails the test at once (ADD_FAILURE with its text) and is
// answered Abbrechen / Nein / OK, cancelled or rejected. Each test starts without one.
//
//   MeldungsSkript meldungen;
//   meldungen.Erwarte("Soll die Klasse gelöscht werden?", Antwort::Ja);
//   meldungen.Erwarte("Datei fehlt!", Antwort::OK, "Warnung:");   // title checked too
//   meldungen.ErwarteUndTue("Zu lang!", [] { ... });  // input that arrives while it is open
//   ... run the code ...
//   meldungen.PruefeAlleGezeigt();   // also done by the destructor
//   meldungen.Texte();               // every text shown, in order
//   meldungen.Gezeigt()[0].knoepfe;  // buttons, title, icon of each message shown
//
//   DialogSkript dialoge;
//   dialoge.Datei(TestDatei("a.txt"));      // next ShowOpen/ShowSave chooses this file
//   dialoge.Datei(TestDatei("a.txt"), 2);   // ... with the second filter
//   dialoge.Abbrechen();                    // next common dialog is cancelled
//   dialoge.Drucker();                      // next printer dialog is confirmed
//   dialoge.Modal([](QDialog& d) { ... d.accept(); });         // next own modal dialog
//   dialoge.Modal("dlgOptions", [](QDialog& d) { d.reject(); }); // checks its class name
//   dialoge.Gezeigt()[0].DialogTitle;       // what the program prepared, per dialog
//
// Texts compare exactly as passed to MsgBox (line breaks as CR or CR LF).
#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Meldung.h"

#include <gtest/gtest.h>

struct GezeigteMeldung {
    QString text;
    Knoepfe knoepfe;
    QString titel;
    bool information;
};

class MeldungsSkript {
public:
    MeldungsSkript();
    ~MeldungsSkript();
    MeldungsSkript(const MeldungsSkript&) = delete;
    MeldungsSkript& operator=(const MeldungsSkript&) = delete;

    void Erwarte(const QString& text, Antwort antwort = Antwort::OK, std::optional<QString> titel = std::nullopt);
    // The message, answered OK after `waehrend` ran as if the user acted while it was open.
    void ErwarteUndTue(const QString& text, std::function<void()> waehrend);
    void PruefeAlleGezeigt();
    const std::vector<GezeigteMeldung>& Gezeigt() const { return gezeigt_; }
    QStringList Texte() const;

private:
    struct Erwartung {
        QString text;
        Antwort antwort;
        std::optional<QString> titel;
        std::function<void()> waehrend{};
    };
    Antwort beantworten(const QString& text, Knoepfe knoepfe, const QString& titel, bool information);
    std::deque<Erwartung> erwartet_;
    std::vector<GezeigteMeldung> gezeigt_;
};

class DialogSkript {
public:
    DialogSkript();
    ~DialogSkript();
    DialogSkript(const DialogSkript&) = delete;
    DialogSkript& operator=(const DialogSkript&) = delete;

    // Common dialogs ("open", "save" or "printer", in the order they are shown).
    void Datei(const QString& dateiname, std::optional<int> filterIndex = std::nullopt);
    void Abbrechen();
    void Drucker(bool bestaetigen = true);
    // The program's own modal dialogs: the callback drives the dialog and must close it.
    void Modal(std::function<void(QDialog&)> schritt);
    void Modal(const QString& klasse, std::function<void(QDialog&)> schritt);

    void PruefeAlleGezeigt();
    // The common dialogs as the program prepared them, with art "open", "save" or "printer".
    struct Aufruf {
        QString art;
        QString DialogTitle;
        QString Filter;
        int FilterIndex;
        QString FileName;
        int Flags;
    };
    const std::vector<Aufruf>& Gezeigt() const { return gezeigt_; }

private:
    struct Schritt {
        enum Art { DateiWaehlen, Abbruch, DruckerWahl, ModalDialog } art = DateiWaehlen;
        QString dateiname{};
        std::optional<int> filterIndex{};
        bool bestaetigen = true;
        QString klasse{};
        std::function<void(QDialog&)> modal{};
    };
    bool gemeinsamerDialog(const QString& art, CommonDialog& dialog);
    int modalerDialog(QDialog& dialog);
    std::deque<Schritt> schritte_;
    std::vector<Aufruf> gezeigt_;
};

namespace skript_detail {
inline const char* knoepfeName(Knoepfe k)
{
    switch (k) {
    case Knoepfe::OK: return "OK";
    case Knoepfe::JaNein: return "Ja/Nein";
    case Knoepfe::JaNeinAbbrechen: return "Ja/Nein/Abbrechen";
    }
    return "?";
}

// The answer that harms least: what Escape would give.
inline Antwort sichereAntwort(Knoepfe k)
{
    switch (k) {
    case Knoepfe::OK: return Antwort::OK;
    case Knoepfe::JaNein: return Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen: return Antwort::Abbrechen;
    }
    return Antwort::OK;
}

inline bool antwortMoeglich(Antwort a, Knoepfe k)
{
    switch (k) {
    case Knoepfe::OK: return a == Antwort::OK;
    case Knoepfe::JaNein: return a == Antwort::Ja || a == Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen: return a != Antwort::OK;
    }
    return false;
}

inline std::string alsStd(const QString& t)
{
    return t.toStdString();
}

inline Antwort unerwarteteMeldung(const QString& text, Knoepfe knoepfe, const QString& titel, bool)
{
    ADD_FAILURE() << "Unerwartete Meldung (" << knoepfeName(knoepfe) << ", Titel \"" << alsStd(titel) << "\"): \""
                  << alsStd(text) << "\"";
    return sichereAntwort(knoepfe);
}

inline bool unerwarteterDialog(const QString& art, CommonDialog& dialog)
{
    ADD_FAILURE() << "Unerwarteter Dateidialog " << alsStd(art) << ": \"" << alsStd(dialog.DialogTitle) << "\"";
    return false;
}

inline int unerwarteterModalerDialog(QDialog& dialog)
{
    ADD_FAILURE() << "Unerwarteter modaler Dialog " << dialog.metaObject()->className() << " \""
                  << alsStd(dialog.windowTitle()) << "\"";
    dialog.reject();
    return QDialog::Rejected;
}
}

// The defaults described above; the test main installs them before every test.
inline void StandardSkripteSetzen()
{
    MeldungsHookMitSymbolSetzen(skript_detail::unerwarteteMeldung);
    DialogHookSetzen(skript_detail::unerwarteterDialog);
    ModalHookSetzen(skript_detail::unerwarteterModalerDialog);
}

inline MeldungsSkript::MeldungsSkript()
{
    MeldungsHookMitSymbolSetzen([this](const QString& text, Knoepfe knoepfe, const QString& titel, bool information) {
        return beantworten(text, knoepfe, titel, information);
    });
}

inline MeldungsSkript::~MeldungsSkript()
{
    PruefeAlleGezeigt();
    MeldungsHookMitSymbolSetzen(skript_detail::unerwarteteMeldung);
}

inline void MeldungsSkript::Erwarte(const QString& text, Antwort antwort, std::optional<QString> titel)
{
    erwartet_.push_back({text, antwort, std::move(titel)});
}

inline void MeldungsSkript::ErwarteUndTue(const QString& text, std::function<void()> waehrend)
{
    erwartet_.push_back({text, Antwort::OK, std::nullopt, std::move(waehrend)});
}

inline void MeldungsSkript::PruefeAlleGezeigt()
{
    for (const Erwartung& e : erwartet_)
        ADD_FAILURE() << "Erwartete Meldung nicht gezeigt: \"" << skript_detail::alsStd(e.text) << "\"";
    erwartet_.clear();
}

inline QStringList MeldungsSkript::Texte() const
{
    QStringList texte;
    for (const GezeigteMeldung& m : gezeigt_)
        texte.append(m.text);
    return texte;
}

inline Antwort MeldungsSkript::beantworten(const QString& text, Knoepfe knoepfe, const QString& titel, bool information)
{
    gezeigt_.push_back({text, knoepfe, titel, information});
    if (erwartet_.empty())
        return skript_detail::unerwarteteMeldung(text, knoepfe, titel, information);
    const Erwartung e = erwartet_.front();
    erwartet_.pop_front();
    bool passt = true;
    if (text != e.text) {
        ADD_FAILURE() << "Meldung \"" << skript_detail::alsStd(text) << "\" statt \"" << skript_detail::alsStd(e.text) << "\"";
        passt = false;
    }
    if (e.titel && titel != *e.titel) {
        ADD_FAILURE() << "Titel \"" << skript_detail::alsStd(titel) << "\" statt \"" << skript_detail::alsStd(*e.titel) << "\" bei \"" << skript_detail::alsStd(text) << "\"";
        passt = false;
    }
    if (!skript_detail::antwortMoeglich(e.antwort, knoepfe)) {
        ADD_FAILURE() << "Die Meldung \"" << skript_detail::alsStd(text) << "\" hat die Knöpfe " << skript_detail::knoepfeName(knoepfe)
                      << ", die geplante Antwort gibt es dort nicht";
        passt = false;
    }
    if (e.waehrend)
        e.waehrend();
    return passt ? e.antwort : skript_detail::sichereAntwort(knoepfe);
}

inline DialogSkript::DialogSkript()
{
    DialogHookSetzen([this](const QString& art, CommonDialog& d) { return gemeinsamerDialog(art, d); });
    ModalHookSetzen([this](QDialog& d) { return modalerDialog(d); });
}

inline DialogSkript::~DialogSkript()
{
    PruefeAlleGezeigt();
    DialogHookSetzen(skript_detail::unerwarteterDialog);
    ModalHookSetzen(skript_detail::unerwarteterModalerDialog);
}

inline void DialogSkript::Datei(const QString& dateiname, std::optional<int> filterIndex)
{
    Schritt schritt;
    schritt.dateiname = dateiname;
    schritt.filterIndex = filterIndex;
    schritte_.push_back(std::move(schritt));
}

inline void DialogSkript::Abbrechen()
{
    Schritt schritt;
    schritt.art = Schritt::Abbruch;
    schritte_.push_back(std::move(schritt));
}

inline void DialogSkript::Drucker(bool bestaetigen)
{
    Schritt schritt;
    schritt.art = Schritt::DruckerWahl;
    schritt.bestaetigen = bestaetigen;
    schritte_.push_back(std::move(schritt));
}

inline void DialogSkript::Modal(std::function<void(QDialog&)> schritt)
{
    Modal(QString(), std::move(schritt));
}

inline void DialogSkript::Modal(const QString& klasse, std::function<void(QDialog&)> schritt)
{
    Schritt neu;
    neu.art = Schritt::ModalDialog;
    neu.klasse = klasse;
    neu.modal = std::move(schritt);
    schritte_.push_back(std::move(neu));
}

inline void DialogSkript::PruefeAlleGezeigt()
{
    for (const Schritt& schritt : schritte_)
        ADD_FAILURE() << (schritt.art == Schritt::ModalDialog ? "Erwarteter modaler Dialog nicht gezeigt: "
                                                               : "Erwarteter Dateidialog nicht gezeigt: ")
                      << skript_detail::alsStd(schritt.klasse.isEmpty() ? schritt.dateiname : schritt.klasse);
    schritte_.clear();
}

inline bool DialogSkript::gemeinsamerDialog(const QString& art, CommonDialog& d)
{
    gezeigt_.push_back({art, d.DialogTitle, d.Filter, d.FilterIndex, d.FileName, d.Flags});
    if (schritte_.empty() || schritte_.front().art == Schritt::ModalDialog)
        return skript_detail::unerwarteterDialog(art, d);
    const Schritt schritt = schritte_.front();
    schritte_.pop_front();
    const bool drucker = art == QLatin1String("printer");
    if (schritt.art == Schritt::Abbruch)
        return false;
    if (drucker != (schritt.art == Schritt::DruckerWahl)) {
        ADD_FAILURE() << "Dialog " << skript_detail::alsStd(art) << " \"" << skript_detail::alsStd(d.DialogTitle) << "\" passt nicht zum Skript";
        return false;
    }
    if (drucker)
        return schritt.bestaetigen;
    d.FileName = schritt.dateiname;
    if (schritt.filterIndex)
        d.FilterIndex = *schritt.filterIndex;
    return true;
}

inline int DialogSkript::modalerDialog(QDialog& dialog)
{
    if (schritte_.empty() || schritte_.front().art != Schritt::ModalDialog)
        return skript_detail::unerwarteterModalerDialog(dialog);
    const Schritt schritt = schritte_.front();
    schritte_.pop_front();
    const QString klasse = QString::fromLatin1(dialog.metaObject()->className());
    if (!schritt.klasse.isEmpty() && schritt.klasse != klasse && schritt.klasse != dialog.objectName()) {
        ADD_FAILURE() << "Modaler Dialog " << skript_detail::alsStd(klasse) << " statt " << skript_detail::alsStd(schritt.klasse);
        dialog.reject();
        return QDialog::Rejected;
    }
    schritt.modal(dialog);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "Der modale Dialog " << skript_detail::alsStd(klasse) << " wurde vom Skript nicht geschlossen";
        dialog.reject();
        return QDialog::Rejected;
    }
    return dialog.result();
}
