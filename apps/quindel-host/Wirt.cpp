#include "Wirt.h"

#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Komponentenfabrik.h"
#include "library/components/Verweigerung.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>
#include <QWidget>

namespace QuindelWirt {

namespace {

// A name as it is written without umlauts and ß, as file names often are ("Stossdaempfer").
QString ohneUmlaute(QString name)
{
    static const struct {
        char16_t zeichen;
        const char* ersatz;
    } ersatz[] = {{u'ä', "ae"}, {u'ö', "oe"}, {u'ü', "ue"}, {u'Ä', "Ae"}, {u'Ö', "Oe"}, {u'Ü', "Ue"}, {u'ß', "ss"}};
    for (const auto& e : ersatz)
        name.replace(QChar(e.zeichen), QLatin1String(e.ersatz));
    return name;
}

// The component's class name for a name given in either spelling; another name stays as it is.
QString klassenname(const QString& name)
{
    for (const QString& klasse : Quindel::Komponentenfabrik::klassen())
        if (name == ohneUmlaute(klasse))
            return klasse;
    return name;
}

// True for a component the factory knows, by its class name with or without "Quindel.".
bool bekannt(const QString& name)
{
    return Quindel::Komponentenfabrik::klassen().contains(name.startsWith(QLatin1String("Quindel.")) ? name.mid(8)
                                                                                                     : name);
}

// The components' names, each followed by its spelling without umlauts where that differs.
QString namensliste()
{
    QStringList namen;
    for (const QString& klasse : Quindel::Komponentenfabrik::klassen()) {
        const QString ohne = ohneUmlaute(klasse);
        namen.append(ohne == klasse ? klasse : klasse + QStringLiteral(" (") + ohne + u')');
    }
    return namen.join(QStringLiteral(", "));
}

} // namespace

QString gebrauch()
{
    return QStringLiteral("Aufruf: quindel-host <Name> [--bag Datei] [--pfad Ordner] [--speichern Datei] "
                          "[--protokoll]\n"
                          "       quindel-host --help | -h | --version\n"
                          "Bettet eine Lernkomponente ein und zeigt sie in einem Fenster.\n"
                          "  <Name>             die Komponente: ")
           + namensliste()
           + QStringLiteral("\n"
                            "  --bag Datei        stellt die Eigenschaften aus der Datei wieder her (Zeilen\n"
                            "                     \"Schlüssel = Wert\"); fehlt sie, beginnt die Komponente neu\n"
                            "  --pfad Ordner      der Ordner mit Modell, Szene, Objekten und Diagrammen\n"
                            "  --speichern Datei  schreibt die Eigenschaften in die Datei und endet, ohne Fenster\n"
                            "  --protokoll        gibt die Ereignisse der Komponente aus\n"
                            "  -h, --help         zeigt diese Hilfe (auch nach dem Namen)\n"
                            "  --version          zeigt die Version (auch nach dem Namen)\n"
                            "Ohne Anzeige endet quindel-host mit einer Meldung, außer mit --speichern.");
}

QString aufrufLesen(const QStringList& argumente, Aufruf& a)
{
    // The words are read in order, and the first that answers (--help, --version, an unknown
    // option, an option without its file) holds. A wrong name is told only once every word is
    // read: --help and --version answer after a misspelt name too, as the workbench's do after
    // its file name.
    QString nameFehler;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        QString* ziel = nullptr;
        if (arg == QLatin1String("--bag"))
            ziel = &a.beutel;
        else if (arg == QLatin1String("--pfad"))
            ziel = &a.pfad;
        else if (arg == QLatin1String("--speichern"))
            ziel = &a.speichern;
        else if (arg == QLatin1String("--protokoll")) {
            a.protokoll = true;
            continue;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            a.hilfe = true;
            return QString();
        } else if (arg == QLatin1String("--version")) {
            a.version = true;
            return QString();
        } else if (arg.startsWith(u'-')) {
            // No component's name begins with "-": before the name and after it, such a word
            // is an option, as in the workbench before its file name.
            a.fehlerCode = 2;
            return QStringLiteral("Unbekannte Option \"%1\".").arg(arg);
        } else if (a.name.isEmpty()) {
            // Checked here, before the window system is asked for: a misspelt name gets its
            // message without a display too.
            a.name = klassenname(arg);
            if (!bekannt(a.name))
                nameFehler = QStringLiteral("Die Komponente \"%1\" gibt es nicht.").arg(arg);
            continue;
        } else {
            if (nameFehler.isEmpty())
                nameFehler = QStringLiteral("Zu viele Angaben: \"%1\".").arg(arg);
            continue;
        }
        if (++i >= argumente.size())
            return QStringLiteral("Nach \"%1\" fehlt der Dateiname.").arg(arg);
        *ziel = argumente[i];
    }
    if (!nameFehler.isEmpty())
        return nameFehler;
    if (a.name.isEmpty())
        return QStringLiteral("Es wurde keine Komponente genannt.");
    a.fenster = a.speichern.isEmpty();
    return QString();
}

Wirt::Wirt(const Aufruf& aufruf, QTextStream& ausgabe, QWidget* fläche)
    : aufruf_(aufruf), aus_(ausgabe), fläche_(fläche)
{
}

Wirt::~Wirt() = default;

QString Wirt::starten()
{
    const QString ordner = Quindel::Bibliotheksbausatz::bibliotheksordner();
    if (!ordner.isEmpty())
        Quindel::mBerechnung::setBibliotheksordner(ordner);
    bausatz_ = std::make_unique<Quindel::Bibliotheksbausatz>(fläche_);
    komponente_ = Quindel::Komponentenfabrik::erzeugen(aufruf_.name, *bausatz_);
    if (!komponente_)
        return QStringLiteral("Die Komponente \"%1\" gibt es nicht.\n").arg(aufruf_.name) + gebrauch();
    komponente_->Neuzeichnen = [this] {
        if (fläche_)
            fläche_->repaint();
    };
    if (aufruf_.protokoll) {
        komponente_->EigenschaftGeändert.verbinden(
            [this](const QString& n) { aus_ << "EigenschaftGeändert " << n << Qt::endl; });
        komponente_->StartprozedurAbgeschlossen.verbinden([this] { aus_ << "StartprozedurAbgeschlossen" << Qt::endl; });
    }
    try {
        komponente_->Initialize();
        const bool gespeichert = !aufruf_.beutel.isEmpty() && QFileInfo::exists(Plattform::pfadNormal(aufruf_.beutel));
        if (gespeichert) {
            const QString fehler = beutel_.laden(aufruf_.beutel);
            if (!fehler.isEmpty())
                return fehler;
            Quindel::Beutel b(beutel_);
            komponente_->ReadProperties(b);
        } else {
            komponente_->InitProperties();
        }
        if (!aufruf_.pfad.isEmpty()) {
            komponente_->setEigenschaft(QStringLiteral("Pfad"), aufruf_.pfad);
            if (komponente_->eigenschaft(QStringLiteral("Pfad")).toString() != aufruf_.pfad)
                return QStringLiteral("Der Ordner \"%1\" existiert nicht.").arg(aufruf_.pfad);
        }
    } catch (const Quindel::Verweigerung& v) {
        return v.text();
    }
    return QString();
}

void Wirt::größeSetzen(double breite, double höhe)
{
    komponente_->setInnenmaß(breite, höhe);
    try {
        komponente_->Resize();
    } catch (const Quindel::Verweigerung& v) {
        aus_ << v.text() << Qt::endl;
    }
}

QString Wirt::speichern(const QString& datei)
{
    Quindel::Beutel b(beutel_);
    komponente_->WriteProperties(b);
    return beutel_.speichern(datei);
}

} // namespace QuindelWirt
