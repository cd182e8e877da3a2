#pragma once
// What the x-y diagram elements of both editions share of their widgets: the element is a widget
// and the edition's diagram D (a Diagrammrahmen) at once, draws on a drawing box that keeps its
// picture and the highlight copy, lays itself out again when its size changes or it is shown,
// and prints on a printer. Its bar and its selection frame hold the edition's own controls (L the
// bar, E an input, W a quantity chooser), which the edition makes and lays out.
#include "diagram/Diagrammbild.h"
#include "elements/Druckausgabe.h"

#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace Applikation {

template <class D, class L, class E, class W>
class Diagrammelement : public QWidget, public D {
public:
    explicit Diagrammelement(QWidget* eltern) : QWidget(eltern), fläche_(new Diagrammbild<Diagrammelement>(*this)) {}
    ~Diagrammelement() override { fläche_->abmelden(); }
    Diagrammelement(const Diagrammelement&) = delete;
    Diagrammelement& operator=(const Diagrammelement&) = delete;

    QWidget* steuerelement() override { return this; }

    // The picture of the drawing box as it stands, and where the box lies in the element.
    const QImage& bild() const { return fläche_->bild(); }
    QRect diagrammflächeRechteck() const { return fläche_->geometry(); }

    // The bar and the selection frame's inputs: the chosen series, its colour, and the quantity
    // chooser of each axis.
    L& Leiste() { return *leiste_; }
    E& AuswahlDatenreihe() { return *auswahlDatenreihe_; }
    E& AuswahlFarbe() { return *auswahlFarbe_; }
    W& AuswahlGrößeX() { return *größeX_; }
    W& AuswahlGrößeY() { return *größeY_; }

    // Prints on a printer that is set up, or into the PDF file it is set up for (which it replaces
    // only once complete; a file that cannot be written is reported), in landscape for a diagram
    // wider than high.
    bool DruckenAuf(QPrinter& drucker)
    {
        drucker.setPageOrientation(this->DruckQuerformat() ? QPageLayout::Landscape : QPageLayout::Portrait);
        const Plattform::PdfDatei::Ergebnis ergebnis =
            Druckausgabe::aufDrucker(drucker, [this](QPagedPaintDevice& seiten) { return DruckenAuf(seiten); });
        if (ergebnis.ausgang == Plattform::PdfDatei::Ausgang::NichtGeschrieben)
            this->Fehler(Druckausgabe::fehlerText(QStringLiteral("Das Diagramm"), ergebnis));
        return ergebnis.ausgang == Plattform::PdfDatei::Ausgang::Geschrieben;
    }

    // Paints the page on a printer or into a PDF document.
    bool DruckenAuf(QPagedPaintDevice& drucker)
    {
        drucker.setPageOrientation(this->DruckQuerformat() ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPainter maler;
        if (!maler.begin(&drucker)) {
            this->Fehler(QStringLiteral("Beim Versuch, das Diagramm zu drucken, ist ein Fehler aufgetreten."));
            return false;
        }
        bool gut = false;
        {
            Plattform::MalerZeichenfläche seite(maler);
            gut = this->Drucken(seite);
        }
        maler.end();
        return gut;
    }

protected:
    // The printer dialog "Diagramm drucken", then the print; without a printer the dialog offers
    // a PDF file "Diagramm.pdf" in the folder. Cancelling prints nothing.
    void DruckenMitDialogIn(const QString& ordner)
    {
        QPrinter drucker(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(QDir(ordner).filePath(QStringLiteral("Diagramm.pdf")));
        }
        QPrintDialog dialog(&drucker, this);
        dialog.setWindowTitle(QStringLiteral("Diagramm drucken"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        DruckenAuf(drucker);
    }

    void Auffrischen() override { fläche_->update(); }
    void BackupKopieren() override { fläche_->kopieren(); }
    void DiagrammflächeZeigen(bool zeigen) override { fläche_->bildZeigen(zeigen); }
    void ZeigerSetzen(typename D::Zeiger z) override
    {
        using Z = typename D::Zeiger;
        fläche_->setCursor(z == Z::Verschieben ? Qt::SizeAllCursor
                           : z == Z::PfeilHoch ? Qt::UpArrowCursor
                                               : Qt::ArrowCursor);
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        this->Anordnen();
        this->BeiBedarfWiederherstellen();
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        this->Anordnen();
        this->BeiBedarfWiederherstellen();
    }

    Diagrammbild<Diagrammelement>* fläche_;
    L* leiste_ = nullptr;
    QWidget* auswahlFrame_ = nullptr;
    E* auswahlDatenreihe_ = nullptr;
    E* auswahlFarbe_ = nullptr;
    E *objektX_ = nullptr, *objektY_ = nullptr;
    W *größeX_ = nullptr, *größeY_ = nullptr;
};

} // namespace Applikation
