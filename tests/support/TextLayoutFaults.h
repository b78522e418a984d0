#pragma once

// What a player would see as a broken layout of texts in a window or a box: two visible
// texts drawn over each other, or a text cut by its widget. Any window, in any language:
// the texts are read off the widgets as they are shown.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <cmath>
#include <string>
#include <vector>

namespace tq4::test {

class TextLayoutFaults {
public:
    // The faults of window as it is shown now, one line each; empty: none. Texts may meet
    // on borders of a pixel at scale (the layout's one-pixel borders, scaled).
    static std::vector<std::string> of(QWidget* window, double scale = 1) {
        std::vector<Text> texts;
        std::vector<std::string> faults;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (w != window && !w->isVisibleTo(window)) continue;
            Text t = textOf(w, faults);
            if (t.rect.isEmpty()) continue;
            // What siblings and their children cover of it is not seen.
            const QRegion seen = QRegion(t.rect) & w->visibleRegion();
            if (seen.isEmpty()) continue;
            t.seen = seen.translated(w->mapTo(window, QPoint(0, 0)));
            texts.push_back(std::move(t));
        }
        const int border = static_cast<int>(std::ceil(scale));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Text& a = texts[i];
                const Text& b = texts[j];
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
                for (const QRect& r : a.seen& b.seen) {
                    if (r.width() > border && r.height() > border) {
                        faults.push_back(name(a.widget) + " and " + name(b.widget) + " overlap");
                        break;
                    }
                }
            }
        }
        return faults;
    }

private:
    struct Text {
        QWidget* widget = nullptr;
        QRect rect;  // where its text is drawn, in its own coordinates
        QRegion seen;
    };

    static std::string name(const QWidget* w) {
        const QString n = w->objectName().isEmpty()
                              ? QString::fromLatin1(w->metaObject()->className())
                              : w->objectName();
        return n.toStdString();
    }
    static QString plain(QString text) {
        text.remove(QLatin1Char('&'));
        return text;
    }
    static void cut(std::vector<std::string>& faults, const QWidget* w, const QString& text) {
        faults.push_back(name(w) + " cuts its text \"" + text.toStdString() + "\"");
    }

    // The area of w that shows a text (a label's text, a button, a box's title, the lines of
    // an edit or a list), checking that it holds its text whole.
    static Text textOf(QWidget* w, std::vector<std::string>& faults) {
        Text t;
        t.widget = w;
        const QFontMetrics m(w->font());
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) return t;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            if (m.horizontalAdvance(plain(b->text())) > room.width() ||
                m.height() > b->height() - 2)
                cut(faults, w, b->text());
            t.rect = b->rect();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            const QRect room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
            if (m.horizontalAdvance(plain(c->text())) > room.width()) cut(faults, w, c->text());
            t.rect = c->rect();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(l->text()))
                return t;
            const QRect room = l->contentsRect();
            // A label that shortens its text itself tells what it shows.
            const QVariant own = l->property("shownText");
            const QString shown = own.isValid() ? own.toString() : l->text();
            const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect needed = m.boundingRect(room, flags, shown);
            if ((!l->wordWrap() && m.horizontalAdvance(shown.trimmed()) > room.width()) ||
                needed.height() > room.height() + 1)
                cut(faults, w, l->text());
            t.rect = needed & room;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) return t;
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            t.rect =
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            if (m.horizontalAdvance(plain(g->title())) > g->width()) cut(faults, w, g->title());
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(box);
            o.currentText = box->currentText();
            const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                            QStyle::SC_ComboBoxEditField, box);
            // Every choice, not only the one shown now.
            for (int i = 0; i < box->count(); ++i)
                if (m.horizontalAdvance(box->itemText(i)) > room.width())
                    cut(faults, w, box->itemText(i));
            t.rect = box->rect();
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
            t.rect = w->rect();
        }
        return t;
    }
};

}  // namespace tq4::test
