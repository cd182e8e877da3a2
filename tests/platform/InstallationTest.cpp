#include "platform/Installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Plattform::Installation::Ort;

void anlegen(const QString& pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Programs lie in bin/ and data in share/kinemora; the library's folder depends on the
// platform's library folder (lib/ or lib/<architecture>/).
TEST(InstallationTest, DatenordnerLiegtUnterShareKinemora)
{
    EXPECT_EQ(Plattform::Installation::Datenordner(QStringLiteral("/opt/k/bin"), Ort::Programm),
              QStringLiteral("/opt/k/share/kinemora"));
    EXPECT_TRUE(Plattform::Installation::Datenordner(QStringLiteral("/opt/k/lib/x"), Ort::Bibliothek)
                    .endsWith(QStringLiteral("/share/kinemora/quindel")));
}

// Beside the program wins (the build tree), the installed folder comes next, and without either
// the place beside the program is named.
TEST(InstallationTest, OrdnerNimmtErstDenOrtDanebenDannDenInstallierten)
{
    struct Fall { Ort ort; bool daneben; bool installiert; bool erwartetDaneben; };
    const Fall fälle[] = {
        {Ort::Programm, true, true, true},     {Ort::Programm, false, true, false},
        {Ort::Programm, false, false, true},   {Ort::Bibliothek, true, false, true},
        {Ort::Bibliothek, false, true, false}, {Ort::Bibliothek, false, false, true},
    };
    for (const Fall& f : fälle) {
        QTemporaryDir wurzel;
        // Deep enough that the way up to the data folder (the library's lies in a folder of the
        // architecture's library folder) stays inside the temporary folder.
        const QString ordner = wurzel.filePath(f.ort == Ort::Programm ? "a/b/c/bin" : "a/b/c/lib");
        QDir().mkpath(ordner);
        const QString installiert = Plattform::Installation::Datenordner(ordner, f.ort);
        if (f.daneben)
            anlegen(ordner + "/Hilfe.html");
        if (f.installiert)
            anlegen(installiert + "/Hilfe.html");
        EXPECT_EQ(Plattform::Installation::Ordner(ordner, f.ort, "Hilfe.html"),
                  f.erwartetDaneben ? ordner : installiert);
    }
}

} // namespace
