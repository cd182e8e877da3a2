#pragma once
// A temporary folder with model files for the library's engine, and an engine that records
// every error event it raises.
#include "library/engine/cBerechnung.h"
#include "platform/Textdatei.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Modellordner : public ::testing::Test {
protected:
    QTemporaryDir ordner;

    QString pfad() const { return ordner.path(); }

    void dateiSchreiben(const QString& name, const QStringList& zeilen)
    {
        ASSERT_TRUE(Plattform::Textdatei::schreiben(pfad() + QLatin1Char('/') + name, zeilen).isEmpty());
    }

    // An engine on this folder; its error events are kept as (count, text).
    struct Engine {
        Quindel::cBerechnung b;
        std::vector<std::pair<short, QString>> ereignisse;
        Engine()
        {
            b.FehlerEreignis.verbinden([this](short& anzahl, QString& text) { ereignisse.emplace_back(anzahl, text); });
        }
    };

    // Writes the file "m.mod" and loads the main model from it.
    std::unique_ptr<Engine> laden(const QStringList& zeilen, const QString& haupt = QStringLiteral("A"))
    {
        dateiSchreiben(QStringLiteral("m.mod"), zeilen);
        auto e = std::make_unique<Engine>();
        e->b.setPfad(pfad());
        e->b.setModellDatei(QStringLiteral("m.mod"));
        e->b.setHauptModellName(haupt);
        return e;
    }
};
