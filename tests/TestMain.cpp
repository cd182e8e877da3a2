// Every test program runs with a QApplication (offscreen where no display exists) and the
// German program locale, so numbers read and write with a decimal comma unless a test says otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include "engine/cBerechnung.h"
#include "platform/Zahlen.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    // A model change that the engine's step program does not notice fails the test at once.
    Applikation::cBerechnung::AbdruckPrüfen = true;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
