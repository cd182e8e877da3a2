// Folders include only downwards. The floors of the workbench, low to high, are platform,
// stores, engine, scene, run, elements, diagram, modeleditor, workbench: a file includes files
// of its own floor and of floors below it. The folders of library/ and apps/ stand above every
// floor and may include them all, but never one another in a cycle. The check reads the quoted
// include lines of the source folders (tests and benchmarks may reach any floor) and names
// the file and line of every include that breaks the order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>

namespace {

const QStringList stockwerke = {QStringLiteral("platform"), QStringLiteral("stores"),
                                QStringLiteral("engine"),   QStringLiteral("scene"),
                                QStringLiteral("run"),      QStringLiteral("elements"),
                                QStringLiteral("diagram"),  QStringLiteral("modeleditor"),
                                QStringLiteral("workbench")};
// Folders whose sub-folders are folders of their own, above every floor.
const QStringList obenGruppen = {QStringLiteral("library"), QStringLiteral("apps")};

// The folder a file of the tree belongs to: its top folder, or library/<x>, apps/<x>.
QString ordnerVon(const QString& pfad)
{
    const QStringList teile = pfad.split(QLatin1Char('/'));
    if (teile.size() > 2 && obenGruppen.contains(teile[0]))
        return teile[0] + QLatin1Char('/') + teile[1];
    return teile[0];
}

// Index of the floor, or the number of floors for the folders above them all.
int stockwerk(const QString& ordner)
{
    const int i = static_cast<int>(stockwerke.indexOf(ordner));
    return i >= 0 ? i : static_cast<int>(stockwerke.size());
}

struct Kante {
    QString datei; // including file, relative to the root
    int zeile = 0;
    QString ziel;  // included file, relative to the root
};

// Every quoted include of the checked folders that names a file of the tree, resolved as the
// compiler does: beside the including file first, then from the root.
std::vector<Kante> includes(const QString& wurzel, QStringList* befunde)
{
    const QDir w(wurzel);
    QStringList ordner = stockwerke;
    for (const QString& g : obenGruppen)
        for (const QString& u : QDir(w.filePath(g)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ordner << g + QLatin1Char('/') + u;
    // A folder with sources that has no place in the order cannot be checked.
    for (const QString& o : w.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(w.filePath(o + QStringLiteral("/sources.cmake"))) && !ordner.contains(o))
            *befunde << QStringLiteral("%1/: a folder with sources and no floor in the order").arg(o);

    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"));
    std::vector<Kante> kanten;
    std::function<void(const QString&)> lesen = [&](const QString& rel) {
        const QDir d(w.filePath(rel));
        for (const QString& u : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            lesen(rel + QLatin1Char('/') + u);
        for (const QString& f : d.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
            const QString datei = rel + QLatin1Char('/') + f;
            QFile q(w.filePath(datei));
            if (!q.open(QIODevice::ReadOnly)) {
                *befunde << datei + QStringLiteral(": cannot be read");
                continue;
            }
            int nummer = 0;
            while (!q.atEnd()) {
                ++nummer;
                const auto m = include.match(QString::fromUtf8(q.readLine()));
                if (!m.hasMatch())
                    continue;
                const QString name = m.captured(1);
                QString ziel = QDir::cleanPath(rel + QLatin1Char('/') + name);
                if (!QFileInfo(w.filePath(ziel)).isFile())
                    ziel = QDir::cleanPath(name);
                if (!ziel.startsWith(QLatin1String("../")) && QFileInfo(w.filePath(ziel)).isFile())
                    kanten.push_back({datei, nummer, ziel});
            }
        }
    };
    for (const QString& o : ordner)
        if (w.exists(o))
            lesen(o);
    return kanten;
}

// The findings: every include that runs upwards, and every cycle between folders.
QStringList prüfen(const QString& wurzel)
{
    QStringList befunde;
    const std::vector<Kante> kanten = includes(wurzel, &befunde);
    std::map<QString, std::map<QString, const Kante*>> graph; // folder -> folder -> first line
    for (const Kante& k : kanten) {
        const QString von = ordnerVon(k.datei);
        const QString nach = ordnerVon(k.ziel);
        if (von == nach)
            continue;
        graph[von].emplace(nach, &k);
        if (stockwerk(nach) > stockwerk(von))
            befunde << QStringLiteral("%1:%2: includes %3, upwards from %4 to %5")
                           .arg(k.datei).arg(k.zeile).arg(k.ziel, von, nach);
    }
    // Cycles (depth-first search; each edge that closes one is named with one include line).
    std::map<QString, int> zustand; // 0 new, 1 on the path, 2 done
    std::vector<QString> pfad;
    std::function<void(const QString&)> besuchen = [&](const QString& o) {
        zustand[o] = 1;
        pfad.push_back(o);
        for (const auto& [nach, k] : graph[o]) {
            if (zustand[nach] == 1) {
                const auto anfang = std::find(pfad.begin(), pfad.end(), nach);
                QStringList kreis(anfang, pfad.end());
                kreis << nach;
                befunde << QStringLiteral("%1:%2: includes %3 and closes the cycle %4")
                               .arg(k->datei).arg(k->zeile).arg(k->ziel, kreis.join(QStringLiteral(" -> ")));
            } else if (zustand[nach] == 0) {
                besuchen(nach);
            }
        }
        pfad.pop_back();
        zustand[o] = 2;
    };
    std::vector<QString> alle;
    for (const auto& [o, _] : graph)
        alle.push_back(o);
    for (const QString& o : alle)
        if (zustand[o] == 0)
            besuchen(o);
    return befunde;
}

TEST(Schichten, DieOrdnerIncludierenNurNachUnten)
{
    const QStringList befunde = prüfen(QStringLiteral(KINEMORA_WURZEL));
    EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
}

// The check itself, on small trees: which include it must report, with which file and line.
TEST(Schichten, DiePruefungFindetJedenVerstoss)
{
    struct Datei {
        const char* pfad;
        const char* text;
    };
    const struct {
        const char* name;
        std::vector<Datei> dateien;
        std::vector<const char*> befunde; // each must appear in one finding
    } fälle[] = {
        {"abwärts und im eigenen Ordner",
         {{"engine/a.h", "#include \"stores/b.h\"\n#include \"c.h\"\n"}, {"engine/c.h", ""}, {"stores/b.h", ""},
          {"library/x/d.cpp", "#include \"workbench/e.h\"\n"}, {"workbench/e.h", "#include <QString>\n"}},
         {}},
        {"aufwärts, in der dritten Zeile",
         {{"scene/a.cpp", "// x\n#include \"scene/a.h\"\n  #  include \"run/b.h\"\n"}, {"scene/a.h", ""}, {"run/b.h", ""}},
         {"scene/a.cpp:3: includes run/b.h"}},
        {"aufwärts über einen relativen Pfad",
         {{"platform/a.h", "#include \"../engine/b.h\"\n"}, {"engine/b.h", ""}},
         {"platform/a.h:1: includes engine/b.h"}},
        {"ein Stockwerk nach library",
         {{"workbench/a.cpp", "#include \"library/x/b.h\"\n"}, {"library/x/b.h", ""}},
         {"workbench/a.cpp:1: includes library/x/b.h"}},
        {"ein Kreis zwischen zwei Bibliotheksordnern",
         {{"library/x/a.h", "#include \"library/y/b.h\"\n"}, {"library/y/b.h", "#include \"library/x/c.h\"\n"},
          {"library/x/c.h", ""}},
         {"closes the cycle library/"}},
        {"ein Ordner mit Quellen ohne Stockwerk",
         {{"neu/sources.cmake", ""}, {"neu/a.cpp", ""}},
         {"neu/: a folder with sources and no floor"}},
    };
    for (const auto& f : fälle) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const Datei& d : f.dateien) {
            const QString pfad = dir.filePath(QString::fromUtf8(d.pfad));
            QDir().mkpath(QFileInfo(pfad).path());
            QFile q(pfad);
            ASSERT_TRUE(q.open(QIODevice::WriteOnly));
            q.write(d.text);
        }
        const QStringList befunde = prüfen(dir.path());
        EXPECT_EQ(befunde.size(), static_cast<qsizetype>(f.befunde.size()))
            << f.name << "\n" << befunde.join(QLatin1Char('\n')).toStdString();
        for (const char* erwartet : f.befunde)
            EXPECT_FALSE(befunde.filter(QString::fromUtf8(erwartet)).isEmpty())
                << f.name << ": " << erwartet << "\n" << befunde.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
