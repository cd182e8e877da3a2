// quindel-host: embeds one learning component the way a document host does.
//   quindel-host <Name> [--bag Datei] [--pfad Ordner] [--speichern Datei] [--protokoll]
//   quindel-host --help | -h | --version
// Creates the component by its class name, restores it from the bag (a new instance without
// one), gives it the folder, lays it out and either saves its bag and ends (--speichern) or
// shows it with a menu of its methods and saving. --protokoll prints the component's events.
#include "Seitenfenster.h"
#include "Wirt.h"

#include "elements/Dateidialog.h"
#include "elements/Kastentitel.h"
#include "library/components/Verweigerung.h"
#include "platform/Programmstart.h"
#include "platform/Tastatur.h"
#include "platform/Temporaerdateien.h"
#include "platform/Twips.h"
#include "platform/Uebersetzung.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>

#include <cstdio>

namespace {

// The window that stands in for the host's document: its client area is the component's area.
class Fenster : public QMainWindow {
public:
    Fenster() { setCentralWidget(new QWidget(this)); }

    void anbinden(QuindelWirt::Wirt& wirt, QString beutel)
    {
        wirt_ = &wirt;
        beutel_ = std::move(beutel);
        setWindowTitle(QStringLiteral("quindel-host – ") + wirt.komponente().klasse());
        QMenu* methoden = menuBar()->addMenu(QStringLiteral("&Methoden"));
        for (const QString& m : wirt.komponente().tabelle().methoden)
            methoden->addAction(m, this, [this, m] { ausführen(m); });
        menuBar()->addAction(QStringLiteral("&Eigenschaften..."), this, [this] {
            QuindelWirt::Seitenfenster blatt(wirt_->komponente(), this);
            blatt.exec();
        });
        QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
        datei->addAction(QStringLiteral("&Speichern"), this, [this] { speichern(false); });
        datei->addAction(QStringLiteral("Speichern &unter..."), this, [this] { speichern(true); });
        datei->addAction(QStringLiteral("&Beenden"), this, [this] { close(); });
        // The client area at the component's own opening size, within the screen.
        const QSize innen(Plattform::pixelAusTwips(wirt.komponente().tabelle().anfangsBreite),
                          Plattform::pixelAusTwips(wirt.komponente().tabelle().anfangsHöhe));
        QSize fenster(innen.width(), innen.height() + menuBar()->sizeHint().height());
        if (const QScreen* bildschirm = screen())
            fenster = fenster.boundedTo(bildschirm->availableSize());
        resize(fenster);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QMainWindow::resizeEvent(e);
        if (!wirt_)
            return;
        const QSize s = centralWidget()->size();
        wirt_->größeSetzen(s.width() * Plattform::TwipsProPixel, s.height() * Plattform::TwipsProPixel);
    }

private:
    void ausführen(const QString& methode)
    {
        try {
            QVariantList argumente;
            if (methode == QStringLiteral("AutomatischeGrößenanpassung"))
                argumente.append(QMessageBox::question(this, QStringLiteral("quindel-host"),
                                                       QStringLiteral("Automatische Größenanpassung einschalten?"))
                                 == QMessageBox::Yes);
            const QVariant ergebnis = wirt_->komponente().methodeAufrufen(methode, argumente);
            if (ergebnis.isValid()) {
                // The answer is one word: the box is widened so that its title, the method's
                // name, shows whole.
                QMessageBox antwort(QMessageBox::Information, methode,
                                    ergebnis.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch"),
                                    QMessageBox::Ok, this);
                Applikation::Kastentitel::einrichten(antwort);
                antwort.exec();
            }
        } catch (const Quindel::Verweigerung& v) {
            QMessageBox::warning(this, QStringLiteral("quindel-host"), v.text());
        }
    }
    // Writes the bag to the file it came from, or to one chosen in the dialog ("unter", or when
    // the host was started without a bag).
    void speichern(bool unter)
    {
        QString ziel = unter ? QString() : beutel_;
        if (ziel.isEmpty()) {
            QFileDialog dialog(this, QStringLiteral("Eigenschaften speichern"), beutel_,
                               QStringLiteral("Eigenschaften (*.txt);;Alle Dateien (*)"));
            Applikation::Dateidialog::einrichten(dialog);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("txt"));
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                ziel = dialog.selectedFiles().constFirst();
        }
        if (ziel.isEmpty())
            return;
        const QString fehler = wirt_->speichern(ziel);
        if (!fehler.isEmpty())
            QMessageBox::warning(this, QStringLiteral("quindel-host"),
                                 fehler + QStringLiteral("\nMit \"Speichern unter...\" können Sie die Eigenschaften in "
                                                         "einem Ordner speichern, in dem Sie schreiben dürfen."));
        else
            beutel_ = ziel;
    }

    QuindelWirt::Wirt* wirt_ = nullptr;
    QString beutel_;
};

} // namespace

int main(int argc, char** argv)
{
    Plattform::Programmstart::signaleEinrichten();
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    const QStringList argumente = Plattform::Programmstart::argumente(argc, argv);
    QuindelWirt::Aufruf aufruf;
    QString text = QuindelWirt::aufrufLesen(argumente, aufruf);
    if (!text.isEmpty()) {
        fehler << text << Qt::endl << QuindelWirt::gebrauch() << Qt::endl;
        return aufruf.fehlerCode;
    }
    if (aufruf.hilfe) {
        aus << QuindelWirt::gebrauch() << Qt::endl;
        return 0;
    }
    if (aufruf.version) {
        aus << "quindel-host " << Plattform::Programmstart::Versionsnummer() << Qt::endl;
        return 0;
    }
    // Without a display the toolkit would end the program with an abort. Saving a bag shows no
    // window, so it does without one.
    if (const QString keine = Plattform::Programmstart::anzeigeFehlt(); !keine.isEmpty()) {
        if (aufruf.fenster) {
            fehler << keine << Qt::endl;
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The command line is the host's own: the toolkit gets the program's name alone.
    int anzahl = argc > 0 ? 1 : 0;
    QApplication app(anzahl, argv);
    Plattform::Programmstart::endeEinrichten();
    Plattform::deutscheStandardtexteLaden();
    // Removes, after the component, what it did not remove itself (a model's unsaved working copy).
    struct Aufräumen {
        ~Aufräumen() { Plattform::Temporärdateien::alleEntfernen(); }
    } aufräumen;
    // Anhalteweg polls the space bar.
    Plattform::Tastatur::installieren();
    // The window exists first: its client area holds the component's children, and it outlives
    // the component.
    Fenster fenster;
    QuindelWirt::Wirt wirt(aufruf, aus, fenster.centralWidget());
    text = wirt.starten();
    if (!text.isEmpty()) {
        fehler << text << Qt::endl;
        return 1;
    }
    if (!aufruf.fenster) {
        wirt.größeSetzen(wirt.komponente().tabelle().anfangsBreite, wirt.komponente().tabelle().anfangsHöhe);
        text = wirt.speichern(aufruf.speichern);
        if (!text.isEmpty()) {
            fehler << text << Qt::endl;
            return 1;
        }
        return 0;
    }
    fenster.anbinden(wirt, aufruf.beutel);
    fenster.show();
    return app.exec();
}
