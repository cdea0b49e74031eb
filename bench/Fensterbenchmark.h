#pragma once
// The start of the benchmarks that drive the main window: offscreen, German locale,
// program files and settings in a temporary folder of their own, and every message box
// answered OK (offscreen, a box would wait for ever).
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include <benchmark/benchmark.h>

#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"
#include "platform/Programmordner.h"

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
    MeldungsHookSetzen([](const QString&, Knoepfe, const QString&) { return Antwort::OK; });
    if (vorbereiten)
        vorbereiten(ordner);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Hauptfenster;
    Hauptfenster = nullptr;
    return 0;
}
