#pragma once
// The widgets need an application; without a display they draw offscreen.
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

namespace BenchAnwendung {

inline void sicherstellen()
{
    static std::unique_ptr<QApplication> anwendung = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kinemora_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// A main window whose dialogs answer nothing, with default settings and its recording in the
// given folder.
inline std::unique_ptr<Applikation::fAnwendung> stillesHauptfenster(const QTemporaryDir& ordner)
{
    sicherstellen();
    auto f = std::make_unique<Applikation::fAnwendung>();
    f->FehlerZeigen = [](const QString&) {};
    f->HinweisZeigen = [](const QString&) {};
    f->StandardWerteSetzen();
    Applikation::mAblaufsteuerung::AufzeichnungsDateiLöschen();
    Applikation::mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
    return f;
}

} // namespace BenchAnwendung
