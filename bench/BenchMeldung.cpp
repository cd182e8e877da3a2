// The message window laid out and painted for a text of one very long line, offscreen: a file of
// one line of 10 MB (letters, blanks, "=" and tabs), whose line the reader lists as not
// understood, and one line of 4 million "W". The window shows what fits of such a line; the
// cost should not grow with the part it cannot show.
#include <benchmark/benchmark.h>

#include "bench/Anwendung.h"

#include "elements/fHinweis.h"
#include "elements/mMeldungen.h"

#include <QCoreApplication>

#include <random>

using namespace Applikation;

namespace {

QString zehnMegabyteZeile()
{
    static const QString zeichen = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ  =\t");
    std::mt19937 zufall(73);
    std::uniform_int_distribution<qsizetype> wahl(0, zeichen.size() - 1);
    QString zeile(10'000'000, Qt::Uninitialized);
    for (QChar& z : zeile)
        z = zeichen[wahl(zufall)];
    return zeile;
}

void meldungZeigen(benchmark::State& state, const QString& zeile)
{
    BenchAnwendung::sicherstellen();
    for (auto _ : state) {
        mMeldungen::FehlerZeigen(zeile);
        QCoreApplication::processEvents(); // paints the window
    }
    state.counters["Breite"] = mMeldungen::Fenster().width();
    mMeldungen::zurücksetzen();
}

void BM_MeldungZehnMegabyteZeile(benchmark::State& state)
{
    static const QString zeile = zehnMegabyteZeile();
    meldungZeigen(state, zeile);
}
BENCHMARK(BM_MeldungZehnMegabyteZeile)->Unit(benchmark::kMillisecond);

void BM_MeldungVierMillionenW(benchmark::State& state)
{
    static const QString zeile(4'000'000, u'W');
    meldungZeigen(state, zeile);
}
BENCHMARK(BM_MeldungVierMillionenW)->Unit(benchmark::kMillisecond);

} // namespace
