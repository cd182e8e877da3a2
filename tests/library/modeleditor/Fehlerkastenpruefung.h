#pragma once
// What shows that an error box of the library lets its whole text be read.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace Fehlerkastenprüfung {

// The box shows `text` whole: in its view, inside its control, from the first line, and its
// scroll range reaches the text's last character; the label, hidden, keeps the text.
inline void ganzLesbar(QWidget& steuerelement, QWidget& kasten, QLabel& feld, const QString& text)
{
    auto* ansicht = kasten.findChild<QTextEdit*>();
    ASSERT_TRUE(ansicht && ansicht->isVisible()) << "the text does not scroll";
    EXPECT_FALSE(feld.isVisible());
    EXPECT_EQ(feld.text(), text);
    EXPECT_EQ(ansicht->toPlainText(), text);
    EXPECT_TRUE(steuerelement.rect().contains(QRect(ansicht->mapTo(&steuerelement, QPoint(0, 0)), ansicht->size())));
    QScrollBar* leiste = ansicht->verticalScrollBar();
    EXPECT_TRUE(leiste->isVisible());
    EXPECT_EQ(leiste->value(), 0);
    const QRect sichtbar = ansicht->viewport()->rect();
    QTextCursor zeiger(ansicht->document());
    EXPECT_TRUE(sichtbar.contains(ansicht->cursorRect(zeiger)));
    // The view lays a long text out in steps on the event loop; its scroll range is final once
    // they have run.
    zeiger.movePosition(QTextCursor::End);
    const QDeadlineTimer frist(5000 * KINEMORA_ZEITDEHNUNG);
    do {
        QCoreApplication::processEvents();
        leiste->setValue(leiste->maximum());
    } while (!sichtbar.contains(ansicht->cursorRect(zeiger)) && !frist.hasExpired());
    EXPECT_TRUE(sichtbar.contains(ansicht->cursorRect(zeiger))) << "the end cannot be reached";
}

} // namespace Fehlerkastenprüfung
