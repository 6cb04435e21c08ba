#include "platform/gui/Resources.h"

#include "platform/paint/Geometry.h"

#include <QBitmap>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMap>
#include <QPalette>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zavrilon {

namespace {

struct Entry {
    QString file;
    // The hot spot in image pixels, filled in for cursors only.
    int hotX = 0;
    int hotY = 0;
};

// The index that res/ compiles in: one resource a line, "icon 128 file", "cursor 132 file
// hotX hotY", "bitmap 134 file", "string 101 text...". Lines starting with # are notes.
struct Index {
    // Each kind has its own map, so an icon and a string may share a number. Within one kind, a
    // later line replaces an earlier one with the same id.
    QMap<int, Entry> icons;
    QMap<int, Entry> cursors;
    QMap<int, Entry> bitmaps;
    QMap<int, QString> strings;
};

const Index& TheIndex() {
    // Initialised on the first call and unchanged afterwards, so iterators taken from separate
    // TheIndex() calls can be compared.
    static const Index index = [] {
        Index result;
        QFile file(QStringLiteral(":/res/index.txt"));
        // Without the file the index stays empty and every lookup fails as for an unknown id.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() < 3)
                continue;
            bool ok = false;
            const int id = words[1].toInt(&ok);
            if (!ok)
                continue;
            const QString kind = words[0];
            const QString file = QStringLiteral(":/res/") + words[2];
            if (kind == QLatin1String("icon")) {
                result.icons.insert(id, {file});
            } else if (kind == QLatin1String("bitmap")) {
                result.bitmaps.insert(id, {file});
            } else if (kind == QLatin1String("cursor") && words.size() >= 5) {
                // A cursor line lacking either hot spot number matches no branch and is dropped; a
                // hot spot that is not a number reads as 0.
                result.cursors.insert(id, {file, words[3].toInt(), words[4].toInt()});
            } else if (kind == QLatin1String("string")) {
                // The text is the rest of the line after the id, as written.
                const int start = line.indexOf(words[1]) + words[1].size() + 1;
                // In "string 101 Two  words" the id is at 7, so the text starts at 7 + 3 + 1 = 11
                // and keeps its double space, which the split words would have lost.
                result.strings.insert(id, line.mid(start));
            }
        }
        return result;
    }();
    return index;
}

} // namespace

bool Icon::IsNull() const {
    return !TheIndex().icons.contains(id);
}
bool Bitmap::IsNull() const {
    return !TheIndex().bitmaps.contains(id);
}

Icon LoadIcon(int id) {
    return TheIndex().icons.contains(id) ? Icon{id} : Icon{};
}

Cursor LoadCursor(int id) {
    // Cursor::IsNull looks only at the handle's own fields, so an unknown id has to become an
    // empty handle here.
    return TheIndex().cursors.contains(id) ? Cursor{id, false} : Cursor{};
}

Cursor ArrowCursor() {
    return Cursor{0, true};
}

Bitmap LoadBitmap(int id) {
    return TheIndex().bitmaps.contains(id) ? Bitmap{id} : Bitmap{};
}

std::string LoadString(int id) {
    const auto it = TheIndex().strings.find(id);
    return it == TheIndex().strings.end() ? std::string() : it->toUtf8().toStdString();
}

namespace {

ColorRef ToColorRef(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

// The picture's caption (a text of class "caption") says word instead of its own, in a
// smaller font where the word is longer, so that it stays within the picture's width.
bool WithCaption(QByteArray& svg, const QString& word) {
    if (word.isEmpty())
        return false;
    static const QRegularExpression caption(QStringLiteral(
        R"((<text class="caption"[^>]*font-size=")([0-9.]+)("[^>]*>)([^<]*)(</text>))"));
    QString source = QString::fromUtf8(svg);
    const auto m = caption.match(source);
    if (!m.hasMatch())
        return false;
    // Wide letters (ideographs) count twice; the picture holds about five Latin letters
    // at its own size.
    double letters = 0;
    for (const QChar c : word)
        letters += c.unicode() >= 0x2E80 ? 1.8 : 1.0;
    const double own = m.captured(2).toDouble();
    const double size = letters > 5 ? own * 5 / letters : own;
    QString escaped = word.toHtmlEscaped();
    source.replace(m.capturedStart(0), m.capturedLength(0),
                   m.captured(1) + QString::number(size, 'f', 2) + m.captured(3) + escaped +
                       m.captured(5));
    svg = source.toUtf8();
    return true;
}

// A picture's caption (a text of class "caption") keeps its own colour where it stands out
// on the palette's button face, and takes the palette's button text colour where it would
// nearly vanish, as on a dark face; word, when given, replaces it. Null when nothing needs
// to change.
QIcon WithLegibleCaptions(const QString& file, const QString& word) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = in.readAll();
    const bool worded = WithCaption(svg, word);
    const QPalette palette = QGuiApplication::palette();
    const ColorRef face = ToColorRef(palette.color(QPalette::Button));
    const QByteArray text = palette.color(QPalette::ButtonText).name().toLatin1();
    static const QRegularExpression caption(
        QStringLiteral(R"((<text class="caption"[^>]*fill=")(#[0-9a-fA-F]{6})("))"));
    bool changed = false;
    QString source = QString::fromUtf8(svg);
    auto match = caption.globalMatch(source);
    QString result;
    qsizetype last = 0;
    while (match.hasNext()) {
        const auto m = match.next();
        const QColor own(m.captured(2));
        result += source.mid(last, m.capturedStart(2) - last);
        if (Legible(ToColorRef(own), face)) {
            result += m.captured(2);
        } else {
            result += QString::fromLatin1(text);
            changed = true;
        }
        last = m.capturedEnd(2);
    }
    if (!changed && !worded)
        return {};
    result += source.mid(last);
    svg = result.toUtf8();
    QIcon icon;
    // Sharp at the sizes buttons ask for, on screens of any scale.
    for (int side : {16, 24, 32, 48, 64}) {
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(QSize(side, side));
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon QtIcon(const Icon& icon, const QString& caption) {
    const auto it = TheIndex().icons.find(icon.id);
    if (it == TheIndex().icons.end())
        return QIcon();
    const QIcon recoloured = WithLegibleCaptions(it->file, caption);
    return recoloured.isNull() ? QIcon(it->file) : recoloured;
}

QPixmap QtBitmap(const Bitmap& bitmap) {
    const auto it = TheIndex().bitmaps.find(bitmap.id);
    return it == TheIndex().bitmaps.end() ? QPixmap() : QPixmap(it->file);
}

QCursor QtCursor(const Cursor& cursor) {
    if (cursor.arrow)
        return QCursor(Qt::ArrowCursor);
    const auto it = TheIndex().cursors.find(cursor.id);
    // An empty or unknown cursor shows the standard arrow, so the caller gets a usable pointer.
    if (it == TheIndex().cursors.end())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap(it->file), it->hotX, it->hotY);
}

} // namespace zavrilon
