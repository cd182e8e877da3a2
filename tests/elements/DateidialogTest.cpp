// The file dialogs: German in every column, and every column wide enough for its texts.
#include "elements/Dateidialog.h"
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

void warten(const std::function<bool()>& fertig)
{
    // The list is read in the background; a bounded wait, not a timing assertion.
    for (int i = 0; i < 2000 && !fertig(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

} // namespace

TEST(Dateidialog, SpaltenDeutschUndGanzZuSehen)
{
    ASSERT_TRUE(Plattform::deutscheStandardtexteLaden());
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("Bremsweg.kmr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(361, 'x'));
    datei.close();
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Beispiele")));

    QFileDialog dialog(nullptr, QStringLiteral("Kinemora - Öffnen"), ordner.path());
    Applikation::Dateidialog::einrichten(dialog);
    // A small dialog, as a size kept from an earlier session may be.
    dialog.resize(400, 300);
    dialog.show();
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible()); // the details are shown
    auto* modell = liste->model();
    const QModelIndex wurzel = liste->rootIndex();
    warten([&] { return modell->rowCount(wurzel) == 2; });
    ASSERT_EQ(modell->rowCount(wurzel), 2);
    // The columns follow the read list and the dialog's showing (queued).
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    if (!qEnvironmentVariableIsEmpty("KINEMORA_BILDER"))
        dialog.grab().save(QDir(qEnvironmentVariable("KINEMORA_BILDER")).filePath("Dateidialog.png"));

    QHeaderView* kopf = liste->header();
    EXPECT_EQ(modell->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Größe"));
    EXPECT_EQ(modell->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Änderungsdatum"));
    const QFontMetrics schrift(liste->font());
    for (int zeile = 0; zeile < 2; ++zeile) {
        const QString name = modell->index(zeile, 0, wurzel).data().toString();
        const QString typ = modell->index(zeile, 2, wurzel).data().toString();
        EXPECT_EQ(typ, name == QStringLiteral("Beispiele") ? QStringLiteral("Ordner") : QStringLiteral("kmr-Datei"));
        for (int spalte = 1; spalte <= 3; ++spalte) {
            const QString text = modell->index(zeile, spalte, wurzel).data().toString();
            const QString titel = modell->headerData(spalte, Qt::Horizontal).toString();
            const int breite = kopf->sectionSize(spalte);
            EXPECT_GT(breite, schrift.horizontalAdvance(text)) << text.toStdString();
            EXPECT_GT(breite, kopf->fontMetrics().horizontalAdvance(titel)) << titel.toStdString();
            // The whole column lies in the list's view.
            EXPECT_LE(kopf->sectionViewportPosition(spalte) + breite, liste->viewport()->width()) << spalte;
        }
    }
    const QString datum = modell->index(0, 3, wurzel).data().toString();
    EXPECT_TRUE(QDateTime::fromString(datum, QStringLiteral("dd.MM.yyyy HH:mm")).isValid()) << datum.toStdString();
}
