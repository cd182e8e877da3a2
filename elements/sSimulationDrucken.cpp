// Simulation view: printing the scene on a printer page, or into a PDF file where no printer
// exists.
#include "elements/sSimulation.h"
#include "elements/sSimulationDrucken.h"
#include "elements/Druckausgabe.h"
#include "elements/sSimulationIntern.h"

#include "platform/MalerZeichenflaeche.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace Applikation {

namespace {
// A file that was not written is told; pages that could not be painted the painter has told.
void melden(const Plattform::PdfDatei::Ergebnis& ergebnis, const std::function<void(const QString&)>& fehler)
{
    using Plattform::PdfDatei::Ausgang;
    if ((ergebnis.ausgang == Ausgang::NichtGeschrieben || ergebnis.ausgang == Ausgang::KeinNameFrei) && fehler)
        fehler(Druckausgabe::fehlerText(QStringLiteral("Die Simulation"), ergebnis));
}
} // namespace

void Simulationsdruck::MitDialog(QWidget* eltern, const Plattform::PdfDatei::Malen& drucken,
                                 const std::function<void(const QString&)>& fehler)
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Simulation drucken"));
    // Cancelling prints nothing and reports nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    melden(Druckausgabe::aufDrucker(drucker, drucken), fehler);
}

void Simulationsdruck::OhneDialog(bool keinDrucker, const QString& pdfDatei, const Plattform::PdfDatei::Malen& drucken,
                                  const std::function<void(const QString&)>& fehler)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!keinDrucker) {
        drucken(drucker);
        return;
    }
    drucker.setOutputFormat(QPrinter::PdfFormat);
    melden(Druckausgabe::inNeueDatei(drucker, pdfDatei, drucken), fehler);
}

namespace {
void hauptfensterFehler(const QString& text)
{
    if (const auto& zeigen = mAblaufsteuerung::Hauptfenster.FehlerAnzeigen)
        zeigen(text);
}
} // namespace

void sSimulation::DruckenMitDialog()
{
    Simulationsdruck::MitDialog(this, [this](QPagedPaintDevice& drucker) { return Drucken(drucker); }, hauptfensterFehler);
}

void sSimulation::DruckenOhneDialog()
{
    Simulationsdruck::OhneDialog(QPrinterInfo::availablePrinters().isEmpty(),
                                 mDefinitionen::AktuellerOrdner + QLatin1Char('/') + Bezeichnung + QStringLiteral(".pdf"),
                                 [this](QPagedPaintDevice& drucker) { return Drucken(drucker); }, hauptfensterFehler);
}

bool sSimulation::Drucken(QPagedPaintDevice& drucker)
{
    if (druckt_)
        return false;
    druckt_ = true;
    const double h1 = fläche(1).height(), w1 = fläche(1).width();
    // The page size is read before the orientation is chosen, and not again.
    const QRect seite = drucker.pageLayout().paintRectPixels(96);
    const double ph = seite.height(), pw = seite.width();
    drucker.setPageOrientation(w1 > h1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    bool gedruckt = false;
    QPainter maler;
    if (h1 > 0 && w1 > 0 && ph > 0 && pw > 0 && maler.begin(&drucker)) {
        Plattform::MalerZeichenfläche seiteFläche(maler);
        seiteFläche.setMaßstab(Plattform::Zeichenfläche::Maßstab::Pixel);
        ziel_ = 3;
        ansicht_.Zeichenziel = &seiteFläche;
        const double fh = ph / h1, fw = pw / w1;
        QPointF ecke;
        if (fh < fw) {
            ansicht_.Druckfaktor = fh;
            ecke = QPointF(pw, ph);
        } else {
            ansicht_.Druckfaktor = fw;
            ecke = QPointF(ph, pw);
        }
        letzterDruckfaktor_ = ansicht_.Druckfaktor;
        seiteFläche.keinStift();
        seiteFläche.setFüllung(ansicht_.Hintergrund);
        seiteFläche.rechteck(QRectF(QPointF(0, 0), ecke));
        // Camera, depth order and light stay those of the last frame.
        ansicht_.PunkteProjizieren();
        ansicht_.Zeichnen(false);
        ansicht_.Zeichenziel = nullptr;
        gedruckt = maler.end();
    }
    // Whether the page came out or not, the view draws on its surfaces again at screen scale.
    ansicht_.Zeichenziel = nullptr;
    ansicht_.Druckfaktor = 1.0;
    druckt_ = false;
    Umschalten();
    if (!gedruckt) {
        hauptfensterFehler(QStringLiteral("Beim Versuch, die Simulation zu drucken, ist ein Fehler aufgetreten."));
        return false;
    }
    StandbildAktualisieren();
    return true;
}

} // namespace Applikation
