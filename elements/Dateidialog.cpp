#include "elements/Dateidialog.h"

#include "platform/Dateiansicht.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QEvent>
#include <QTreeView>

namespace Applikation::Dateidialog {

namespace {

// The name column keeps the width the dialog gives it; the others take their longest text and
// their header's, and the dialog grows by what the list then lacks.
void spaltenAnpassen(QFileDialog& dialog, QTreeView& liste)
{
    QHeaderView* kopf = liste.header();
    // A stretched last section would not take its contents' width.
    const bool strecken = kopf->stretchLastSection();
    kopf->setStretchLastSection(false);
    int nötig = 0;
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        if (spalte > 0)
            liste.resizeColumnToContents(spalte);
        if (!kopf->isSectionHidden(spalte))
            nötig += kopf->sectionSize(spalte);
    }
    kopf->setStretchLastSection(strecken);
    const int fehlt = nötig - liste.viewport()->width();
    if (fehlt > 0 && dialog.isVisible())
        dialog.resize(dialog.width() + fehlt, dialog.height());
}

// Fits the columns again once the dialog is shown and laid out: a list read before that finds no
// width to compare with.
class BeimZeigen final : public QObject {
public:
    BeimZeigen(QFileDialog& dialog, QTreeView& liste) : QObject(&dialog), dialog_(dialog), liste_(liste) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &dialog_ && ereignis->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, [this] { spaltenAnpassen(dialog_, liste_); }, Qt::QueuedConnection);
        return false;
    }

private:
    QFileDialog& dialog_;
    QTreeView& liste_;
};

} // namespace

void einrichten(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* ansicht = new Plattform::DeutscheDateiansicht(&dialog);
    dialog.setProxyModel(ansicht);
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* dateien = qobject_cast<QFileSystemModel*>(ansicht->sourceModel());
    if (!liste || !dateien)
        return;
    // The list starts with its details, where the columns are seen.
    dialog.setViewMode(QFileDialog::Detail);
    QObject::connect(dateien, &QFileSystemModel::directoryLoaded, liste,
                     [&dialog, liste] { spaltenAnpassen(dialog, *liste); });
    dialog.installEventFilter(new BeimZeigen(dialog, *liste));
}

} // namespace Applikation::Dateidialog
