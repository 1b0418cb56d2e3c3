// Editing the text box against a plain string model: selections, typing, Return, Backspace,
// Delete, cut and paste, chosen by the input. After every step the box holds the model's text
// and selection, the clipboard holds what a cut took (with LF line ends), and the cursor never
// stands inside a CR LF pair or a surrogate pair. Every line end reads as CR LF, and an edit
// that starts or ends inside a CR LF or a surrogate pair takes it whole.

#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// Made once and kept to the end of the process: destroying them in the exit handlers would
// run after Qt's own globals are gone.
QApplication *app = nullptr;
TextBox *box = nullptr;

const QString pieces[] = {QStringLiteral("a"),         QStringLiteral("\r\n"),
                          QStringLiteral("\r"),        QStringLiteral("\n"),
                          QString::fromUtf16(u"\xe9"), QString::fromUtf16(u"\xd83d\xde00"),
                          QStringLiteral("bc")};

bool pairAt(const QString &t, qsizetype i) { // t[i], t[i + 1] make one step
    return i >= 0 && i + 1 < t.size() &&
           ((t[i] == u'\r' && t[i + 1] == u'\n') ||
            (t[i].isHighSurrogate() && t[i + 1].isLowSurrogate()));
}

QString lfEnds(QString t) {
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

struct Model {
    QString text;
    qsizetype anchor = 0;
    qsizetype cursor = 0;
    qsizetype from() const { return std::min(anchor, cursor); }
    qsizetype length() const { return std::max(anchor, cursor) - from(); }
    // Where an edit of the selection really starts and ends: out of pairs.
    qsizetype start() const { return pairAt(text, from() - 1) ? from() - 1 : from(); }
    qsizetype end() const {
        const qsizetype to = from() + length();
        return length() == 0 ? start() : pairAt(text, to - 1) ? to + 1 : to;
    }
    QString taken() const { return text.mid(start(), end() - start()); }
    void replace(const QString &with) {
        if (length() == 0 && with.isEmpty())
            return; // nothing to do, and the cursor stays where it is
        const QString added = lfEnds(with).replace(u'\n', QStringLiteral("\r\n"));
        const qsizetype at = start();
        text.replace(at, end() - at, added);
        anchor = cursor = at + added.size();
    }
};

void press(int key, const QString &text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &event);
}

QByteArray shown(const QString &t) {
    return t.toUtf8().toPercentEncoding();
}

void same(const Model &m) {
    if (box->text() != m.text || box->cursorPosition() != m.cursor ||
        box->selectedText() != m.text.mid(m.from(), m.length())) {
        std::fprintf(stderr, "box %s cursor %lld, model %s cursor %lld anchor %lld\n",
                     shown(box->text()).constData(), static_cast<long long>(box->cursorPosition()),
                     shown(m.text).constData(), static_cast<long long>(m.cursor),
                     static_cast<long long>(m.anchor));
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(*argc, *argv);
    box = new TextBox(nullptr);
    box->resize(300, 200);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Model m;
    box->setText(QString());
    same(m);
    for (size_t i = 0; i + 2 < size; i += 3) {
        const uint8_t a = data[i + 1];
        const uint8_t b = data[i + 2];
        if (qEnvironmentVariableIsSet("ZORV_FUZZ_TRACE"))
            std::fprintf(stderr, "step %d %d %d on %s %lld %lld\n", data[i] % 8, a, b,
                         shown(m.text).constData(), static_cast<long long>(m.anchor),
                         static_cast<long long>(m.cursor));
        switch (data[i] % 8) {
        case 0: // select
            m.anchor = a % (m.text.size() + 1);
            m.cursor = b % (m.text.size() + 1);
            box->setSelection(m.anchor, m.cursor);
            break;
        case 1: { // type a character, or two as an input method may send them
            static const QString typed[] = {QStringLiteral("a"), QString::fromUtf16(u"\xe9"),
                                            QString::fromUtf16(u"\xd83d\xde00"),
                                            QStringLiteral("bc")};
            press(Qt::Key_A, typed[a % 4]);
            m.replace(typed[a % 4]);
            break;
        }
        case 2: // Return
            press(Qt::Key_Return);
            m.replace(QStringLiteral("\r\n"));
            break;
        case 3: // Backspace
            if (m.length() == 0 && m.cursor > 0)
                m.anchor = m.cursor - (pairAt(m.text, m.cursor - 2) ? 2 : 1);
            press(Qt::Key_Backspace);
            m.replace({});
            break;
        case 4: // Delete
            if (m.length() == 0 && m.cursor < m.text.size())
                m.anchor = m.cursor + (pairAt(m.text, m.cursor) ? 2 : 1);
            press(Qt::Key_Delete);
            m.replace({});
            break;
        case 5: { // cut
            const QString taken = m.taken();
            QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
            box->cut();
            if (QGuiApplication::clipboard()->text() !=
                (taken.isEmpty() ? QStringLiteral("unchanged") : lfEnds(taken)))
                std::abort();
            m.replace({});
            break;
        }
        case 6: { // paste: any line ends become CR LF
            const QString clip = pieces[a % 7] + pieces[b % 7];
            QGuiApplication::clipboard()->setText(clip);
            box->paste();
            m.replace(clip);
            break;
        }
        case 7: // move; where the box puts the cursor is checked, then taken as it is
            press(a % 2 ? Qt::Key_Left : Qt::Key_Right);
            m.anchor = m.cursor = box->cursorPosition();
            box->setSelection(m.cursor, m.cursor);
            if (pairAt(m.text, m.cursor - 1))
                std::abort();
            break;
        }
        same(m);
    }
    return 0;
}
