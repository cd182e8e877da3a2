#pragma once
// The widgets need an application; without a display they draw offscreen.
#include <QApplication>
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

} // namespace BenchAnwendung
