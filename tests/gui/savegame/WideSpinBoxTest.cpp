// The 64-bit spin box of the money boxes whose range goes past int: typing, stepping at the ends of the
// range, and the text settling on the value when the user leaves a half-typed number.
#include "savegame/ui/WideSpinBox.h"
#include "savegame/core/Money.h"

#include <QLineEdit>
#include <QTest>

#include <limits>
#include <memory>

using savegame::kMoneyMax;
using savegame::WideSpinBox;

class WideSpinBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        box_ = std::make_unique<WideSpinBox>();
        box_->setLocale(QLocale::c());
        box_->setRange(0, kMoneyMax);
        box_->setSingleStep(1000);
        box_->show();
        box_->setFocus();
    }
    void cleanup() { box_.reset(); }

    // Typed text becomes the value as it is typed when it spells a number in the range; a keystroke that
    // leaves the range or spells no number is refused; group separators may be typed.
    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("past 2^31") << "5000000000"
                                   << "5000000000" << qint64{5000000000};
        QTest::newRow("the top of the range") << "8589934591"
                                              << "8589934591" << qint64{kMoneyMax};
        QTest::newRow("a digit past the top is refused") << "85899345910"
                                                         << "8589934591" << qint64{kMoneyMax};
        QTest::newRow("one past the top is refused") << "8589934592"
                                                     << "858993459" << qint64{858993459};
        QTest::newRow("group separators") << "6,442,450,944"
                                          << "6,442,450,944" << qint64{6442450944};
        QTest::newRow("letters and signs are refused") << "12a-3"
                                                       << "123" << qint64{123};
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(qint64, value);
        box_->setValue(77);
        box_->selectAll();
        QTest::keyClicks(box_.get(), keys);
        QCOMPARE_EQ(box_->text(), text);
        QCOMPARE_EQ(box_->value(), value);
        QTest::keyClick(box_.get(), Qt::Key_Return); // settles on the value, written plainly
        QCOMPARE_EQ(box_->text(), QString::number(value));
    }

    // Up and Down move by the step and stop at the ends of the range without overflowing; the arrows are
    // disabled there.
    void stepping() {
        box_->setValue(kMoneyMax - 500);
        QTest::keyClick(box_.get(), Qt::Key_Up);
        QCOMPARE_EQ(box_->value(), kMoneyMax);
        QVERIFY(!(box_->stepEnabled() & QAbstractSpinBox::StepUpEnabled));
        box_->stepBy(std::numeric_limits<int>::max());
        QCOMPARE_EQ(box_->value(), kMoneyMax);
        QTest::keyClick(box_.get(), Qt::Key_Down);
        QCOMPARE_EQ(box_->value(), kMoneyMax - 1000);
        QTest::keyClick(box_.get(), Qt::Key_PageDown); // ten steps
        QCOMPARE_EQ(box_->value(), kMoneyMax - 11000);
        box_->setValue(400);
        box_->stepBy(std::numeric_limits<int>::min());
        QCOMPARE_EQ(box_->value(), 0);
        QVERIFY(!(box_->stepEnabled() & QAbstractSpinBox::StepDownEnabled));
        box_->setValue(-5); // outside the range: pulled in
        QCOMPARE_EQ(box_->value(), 0);
    }

    // Leaving an emptied box puts the value back in its text.
    void anEmptiedBoxShowsItsValueAgain() {
        box_->setValue(2147483648);
        box_->selectAll();
        QTest::keyClick(box_.get(), Qt::Key_Delete);
        QCOMPARE_EQ(box_->text(), QString());
        emit box_->editingFinished();
        QCOMPARE_EQ(box_->text(), QString("2147483648"));
        QCOMPARE_EQ(box_->value(), 2147483648);
    }

  private:
    std::unique_ptr<WideSpinBox> box_;
};

QTEST_MAIN(WideSpinBoxTest)
#include "WideSpinBoxTest.moc"
