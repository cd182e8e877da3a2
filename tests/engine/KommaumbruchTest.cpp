// The line breaks of an element's error texts under each edition's comma rule.
#include "engine/Fehlertexte.h"

#include <gtest/gtest.h>

using Applikation::Fehlertexte::Kommaumbruch;
using Applikation::Fehlertexte::Umbrechen;

namespace {

// A table of raw texts, each with the wrapping expected under the JedesKomma rule and under the
// NurVorBlank rule; the test runs Umbrechen on every row and streams the raw text into a failure
// so that it names the failing row.
struct Fall {
    const char* roh;
    const char* jedesKomma;
    const char* nurVorBlank;
};

TEST(Kommaumbruch, JedeRegelBrichtAnIhrenKommasUm)
{
    // JedesKomma breaks after every comma with text after it except one between two digits,
    // putting the newline in place of one following blank ("a,  b" keeps one); NurVorBlank breaks
    // only where a blank follows.
    const Fall fälle[] = {
        {"a, b", "a,\nb", "a,\nb"},
        {"3,x", "3,\nx", "3,x"},
        {"2,5 und 1,25", "2,5 und 1,25", "2,5 und 1,25"},
        {"7,. ", "7,\n. ", "7,. "},
        {"Ende,", "Ende,", "Ende,"},
        {",5", ",\n5", ",5"},
        {"a,  b", "a,\n b", "a,\n b"},
        {"", "", ""},
    };
    for (const Fall& f : fälle) {
        const QString roh = QString::fromUtf8(f.roh);
        EXPECT_EQ(Umbrechen(roh, Kommaumbruch::JedesKomma), QString::fromUtf8(f.jedesKomma)) << f.roh;
        EXPECT_EQ(Umbrechen(roh, Kommaumbruch::NurVorBlank), QString::fromUtf8(f.nurVorBlank)) << f.roh;
    }
}

} // namespace
