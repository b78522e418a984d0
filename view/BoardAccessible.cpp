#include "BoardAccessible.h"

#include <QAccessible>
#include <QWidget>

#include "BoardAnnouncer.h"
#include "Image1.h"
#include "partita.h"

namespace tq4 {

namespace {

const Griglia* griglia_di(const Image1* board) {
    if (board == nullptr || board->announcer() == nullptr) return nullptr;
    return board->announcer()->board();
}

// One cell of the board table; it reads the board each time it is asked.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    BoardCellAccessible(Image1* board, int x, int y) : board_(board), x_(x), y_(y) {}

    BoardAccessible* tabella() const {
        return static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_));
    }
    int indice() const { return y_ * colonne + x_; }

    // QAccessibleInterface
    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return board_ ? tabella() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && board_ && tabella()->describedIndex() == indice() &&
            board_->announcer())
            return board_->announcer()->lastAnnouncement();
        if (t != QAccessible::Name) return {};
        const Griglia* g = griglia_di(board_);
        return BoardAccessible::cellName(x_, y_, g ? (*g)(x_, y_) : vuoto);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!board_) return {};
        return QRect(board_->mapToGlobal(QPoint(x_ * lato_cella, y_ * lato_cella)),
                     QSize(lato_cella, lato_cella));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!board_) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        s.focusable = board_->focusPolicy() != Qt::NoFocus;
        s.focused = tabella()->focusedIndex() == indice();
        if (!board_->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return x_; }
    int rowIndex() const override { return y_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<Image1> board_;
    int x_, y_;
};

QAccessibleInterface* fabbrica(const QString&, QObject* oggetto) {
    if (auto* board = qobject_cast<Image1*>(oggetto)) return new BoardAccessible(board);
    return nullptr;
}

void invia(Image1* board, QAccessible::Event tipo, int figlio = -1) {
    QAccessibleEvent evento(board, tipo);
    if (figlio >= 0) evento.setChild(figlio);
    QAccessible::updateAccessibility(&evento);
}

BoardAccessible* tabella_di(Image1* board) {
    return static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

BoardAccessible::BoardAccessible(Image1* board) : QAccessibleWidget(board, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() {
    for (const QAccessible::Id id : celle_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

QString BoardAccessible::cellName(int x, int y, Byte c) {
    const QString contenuto = c == rosso    ? QStringLiteral("rosso")
                              : c == giallo ? QStringLiteral("giallo")
                                            : QStringLiteral("vuota");
    return QStringLiteral("Colonna %1, riga %2: %3").arg(x + 1).arg(y + 1).arg(contenuto);
}

int BoardAccessible::landingRow(const Griglia& griglia, int x) {
    for (int y = righe - 1; y >= 0; --y)
        if (griglia(x, y) == vuoto) return y;
    return 0;
}

void BoardAccessible::attach(Image1* board, BoardAnnouncer* announcer) {
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    (void)installata;
    board->setAnnouncer(announcer);
    if (announcer == nullptr) return;
    QObject::connect(announcer, &BoardAnnouncer::cellChanged, board, [board](int x, int y) {
        invia(board, QAccessible::NameChanged, y * colonne + x);
    });
    QObject::connect(announcer, &BoardAnnouncer::announced, board,
                     [board] { tabella_di(board)->annunciato(); });
    QObject::connect(board, &Image1::cursorMoved, board,
                     [board] { tabella_di(board)->cursore_mosso(); });
}

void BoardAccessible::annunciato() {
    Image1* b = board();
    const int fuoco = focusedIndex();
    descritta_ = fuoco;
    if (fuoco < 0) {
        invia(b, QAccessible::DescriptionChanged);
    } else if (fuoco != ultimo_fuoco_) {
        // The move filled the cursor's landing cell: the focus rises to the next one, which
        // is read with the announcement as its description.
        ultimo_fuoco_ = fuoco;
        invia(b, QAccessible::Focus, fuoco);
    } else {
        invia(b, QAccessible::DescriptionChanged, fuoco);
    }
}

void BoardAccessible::cursore_mosso() {
    // A new cell is read without the last move, which was told already.
    descritta_ = -1;
    ultimo_fuoco_ = focusedIndex();
    if (ultimo_fuoco_ >= 0) invia(board(), QAccessible::Focus, ultimo_fuoco_);
}

Image1* BoardAccessible::board() const {
    return static_cast<Image1*>(widget());
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString nome = widget()->accessibleName();
        return nome.isEmpty() ? QStringLiteral("Griglia di gioco") : nome;
    }
    if (t == QAccessible::Description) {
        const QString descrizione = widget()->accessibleDescription();
        if (!descrizione.isEmpty()) return descrizione;
        const BoardAnnouncer* a = board()->announcer();
        return a ? a->lastAnnouncement() : QString();
    }
    return QAccessibleWidget::text(t);
}

int BoardAccessible::childCount() const {
    return colonne * righe;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= colonne * righe) return nullptr;
    QAccessible::Id& id = celle_[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new BoardCellAccessible(board(), index % colonne, index / colonne));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* figlio) const {
    if (figlio == nullptr) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(figlio));
    for (int i = 0; i < colonne * righe; ++i)
        if (celle_[i] == id) return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    if (p.x() < 0 || p.y() < 0) return nullptr;
    const int colonna = p.x() / lato_cella, riga = p.y() / lato_cella;
    if (colonna >= colonne || riga >= righe) return nullptr;
    return cellAt(riga, colonna);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    const int i = focusedIndex();
    return i >= 0 ? child(i) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= righe || column < 0 || column >= colonne) return nullptr;
    return child(row * colonne + column);
}

QString BoardAccessible::columnDescription(int column) const {
    return QStringLiteral("Colonna %1").arg(column + 1);
}

QString BoardAccessible::rowDescription(int row) const {
    return QStringLiteral("Riga %1").arg(row + 1);
}

int BoardAccessible::focusedIndex() const {
    const Image1* b = board();
    const Griglia* g = griglia_di(b);
    const int x = b->cursorColumn();
    if (g == nullptr || x < 0 || !b->hasFocus()) return -1;
    return landingRow(*g, x) * colonne + x;
}

}  // namespace tq4
