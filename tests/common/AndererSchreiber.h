#pragma once
// Another program that rewrites a file while the program reads it, as a sync tool or an
// editor may: at the scripted stages of the reads of that file it writes the given bytes
// in place (the same file, cut or restored), or dates the file ahead of the clock.
#include <QDateTime>
#include <QFile>
#include <QString>

#include <chrono>
#include <deque>
#include <thread>

#include <gtest/gtest.h>

#include "platform/RegulaereDatei.h"
#include "platform/Ueberschreiben.h"

class AndererSchreiber {
public:
    struct Schritt {
        Lesestelle stelle;
        QByteArray inhalt;
    };

    AndererSchreiber(const QString& pfad, std::deque<Schritt> schritte) : pfad_(pfad), schritte_(std::move(schritte))
    {
        LesehakenSetzen([this](const QString& pfad, Lesestelle stelle) {
            if (pfad != pfad_)
                return;
            ++stellen_[int(stelle)];
            if (!schritte_.empty() && schritte_.front().stelle == stelle) {
                Schreiben(pfad_, schritte_.front().inhalt);
                schritte_.pop_front();
            }
        });
    }
    ~AndererSchreiber() { LesehakenSetzen({}); }
    AndererSchreiber(const AndererSchreiber&) = delete;
    AndererSchreiber& operator=(const AndererSchreiber&) = delete;

    // Cut after every open and whole again before every check: a file that keeps changing
    // for as many reads as a reader makes.
    static std::deque<Schritt> BeiJedemVersuchGekuerzt(const QByteArray& kurz, const QByteArray& ganz)
    {
        std::deque<Schritt> schritte;
        for (int i = 0; i < Leseversuche; ++i) {
            schritte.push_back({Lesestelle::NachDemOeffnen, kurz});
            schritte.push_back({Lesestelle::VorDerPruefung, ganz});
        }
        return schritte;
    }

    // Every scripted write was done.
    bool Fertig() const { return schritte_.empty(); }
    // How often the reads of the file came to the stage.
    int Gesehen(Lesestelle stelle) const { return stellen_[int(stelle)]; }

    // In place: the file keeps its identity, as when a program writes it anew.
    static void Schreiben(const QString& pfad, const QByteArray& bytes)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Touched: only the file's modification time is set (to a day in the past), as a
    // backup tool or `touch` may; its bytes stay.
    static void Beruehren(const QString& pfad)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2007, 1, 8), QTime(7, 45)), QFileDevice::FileModificationTime));
    }
    // A file dated a few seconds ahead of the clock counts as changed just now, however
    // slow the test runs; one dated further ahead comes from another clock and does not,
    // once the change of its date (its ctime) lies a moment back (see Abwarten).
    static void Vordatieren(const QString& pfad, int sekunden = 5)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
    }
    // Until what the test wrote a moment ago no longer counts as changed just now.
    static void Abwarten() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

private:
    QString pfad_;
    std::deque<Schritt> schritte_;
    int stellen_[3] = {};
};

// Another program's hand on a file at one stage of the program's save of it, once.
class Schreibhaken {
public:
    Schreibhaken(Schreibstelle stelle, std::function<void()> anderer)
    {
        SchreibhakenSetzen([this, stelle, anderer = std::move(anderer)](const QString&, Schreibstelle s) {
            if (s == stelle && !getan_) {
                getan_ = true;
                anderer();
            }
        });
    }
    ~Schreibhaken() { SchreibhakenSetzen({}); }
    Schreibhaken(const Schreibhaken&) = delete;
    Schreibhaken& operator=(const Schreibhaken&) = delete;
    bool Getan() const { return getan_; }

private:
    bool getan_ = false;
};

// File times as a file system with whole-second times gives them, from a second just
// begun on, so that the steps of a test that follow fall within one second.
class GanzeSekunden {
public:
    GanzeSekunden()
    {
        GanzeSekundenVortaeuschen(true);
        const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
        std::this_thread::sleep_for(std::chrono::seconds(1) - jetzt % std::chrono::seconds(1)
                                    + std::chrono::milliseconds(5));
    }
    ~GanzeSekunden() { GanzeSekundenVortaeuschen(false); }
    GanzeSekunden(const GanzeSekunden&) = delete;
    GanzeSekunden& operator=(const GanzeSekunden&) = delete;
};
