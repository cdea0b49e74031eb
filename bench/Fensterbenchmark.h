#pragma once
// The start of the benchmarks that drive the main window: offscreen, German locale,
// program files and settings in a temporary folder of their own, and every message box
// answered OK (offscreen, a box would wait for ever).
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <benchmark/benchmark.h>

#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"

// Every message box answered OK, as the benchmarks start.
inline void MeldungenBeantworten()
{
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::OK; });
}

// Any message box ends the run: a save tells of its failure only in one (the menu does
// not look at what the save returns), and a failed save must not pass as a fast one.
inline void MeldungenVerbieten()
{
    MeldungsHookSetzen([](const QString& text, Knoepfe, const QString&) {
        std::fprintf(stderr, "Unerwartete Meldung: %s\n", qPrintable(text));
        std::exit(1);
        return Antwort::OK;
    });
}

// Runs the registered benchmarks; `vorbereiten` runs first, with the temporary folder.
// A main window left in Hauptfenster is deleted at the end.
inline int FensterBenchmarksAusfuehren(int argc, char** argv,
                                       const std::function<void(QTemporaryDir&)>& vorbereiten = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir ordner;
    ProgrammOrdnerSetzen(ordner.path());
    EinstellungenOrtSetzen(ordner.path());
    MeldungenBeantworten();
    if (vorbereiten)
        vorbereiten(ordner);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Hauptfenster;
    Hauptfenster = nullptr;
    return 0;
}
