// Every test program runs with an application object (offscreen where no display exists), the
// German program locale, so numbers read and write with a decimal comma unless a test says
// otherwise, and the element services connected to the workbench as at the program's start.
// Test programs of the core layers run with a QGuiApplication: they link no widget library.
#ifdef KINEMORA_KERNTEST
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#else
#include <QApplication>
using Anwendung = QApplication;
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "engine/cBerechnung.h"
#include "platform/Zahlen.h"
#include "workbench/ElementdiensteAnbindung.h"

// ctest lists the tests outside their temporary folder. Without a runtime folder of the session
// the toolkit would leave one in the system's temporary folder; the listing gets one that goes
// with it.
static bool nurAuflisten(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QTemporaryDir> laufzeitordner;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && nurAuflisten(argc, argv)) {
        laufzeitordner.emplace();
        if (laufzeitordner->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeitordner->path()));
    }
    Anwendung app(argc, argv);
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    Applikation::ElementdiensteAnWerkbankAnbinden();
    // A model change that the engine's step program does not notice fails the test at once.
    Applikation::cBerechnung::AbdruckPrüfen = true;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
