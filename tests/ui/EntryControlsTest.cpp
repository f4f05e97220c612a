// The number field typed into: the point key gives the decimal comma, a third decimal is refused, leaving
// the field shows the value again; the computed option makes it read-only.
#include "ui/EntryControls.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct TwoFields
{
    QWidget window;
    TOVdxEditNumber* field = new TOVdxEditNumber;
    TOVdxEditNumber* next = new TOVdxEditNumber;

    TwoFields()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void typeInto(const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void leave()
    {
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
};

} // namespace

TEST(EntryControls, TwoDecimalsTypedWithThePointKey)
{
    TwoFields f;
    f.field->SetDecimals(2);
    QSignalSpy refused(f.field, &TOVdxEdit::keyRefused);
    QSignalSpy left(f.field, &TOVdxEdit::editValueChanged);
    f.typeInto(QStringLiteral("3.456"));
    EXPECT_EQ(f.field->text(), QStringLiteral("3,45"));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(f.field->Value(), 3.45);
    EXPECT_TRUE(f.field->IsModified());

    f.typeInto(QStringLiteral("2,3"));
    f.leave();
    EXPECT_EQ(f.field->text(), QStringLiteral("2,30"));
    EXPECT_EQ(left.count(), 1);
}

TEST(EntryControls, BoundsShowOnLeaving)
{
    TwoFields f;
    f.field->SetPositiveOnly(true);
    f.field->SetMaxValue(8760);
    f.typeInto(QStringLiteral("9000"));
    EXPECT_EQ(f.field->Value(), 8760.0);
    f.leave();
    EXPECT_EQ(f.field->text(), QStringLiteral("8") + QChar(0x00A0) + QStringLiteral("760"));

    // A maximum set below the value takes the value down to it, a minimum above it up to it.
    f.field->SetMaxValue(5000);
    EXPECT_EQ(f.field->text(), QStringLiteral("5") + QChar(0x00A0) + QStringLiteral("000"));
    f.field->SetMaxValue(20000);
    f.field->SetMinValue(9000);
    EXPECT_EQ(f.field->text(), QStringLiteral("9") + QChar(0x00A0) + QStringLiteral("000"));

    // New bounds and decimals at once: the value moves into them and shows the decimals.
    f.field->SetRange(0, 500, 2);
    EXPECT_EQ(f.field->text(), QStringLiteral("500,00"));

    // A field that keeps a number beyond its bounds shows it when left and reads it bounded.
    f.field->SetRange(0, 8760, 0);
    f.field->SetKeepBeyondBounds(true);
    f.typeInto(QStringLiteral("9000"));
    f.leave();
    EXPECT_EQ(f.field->text(), QStringLiteral("9") + QChar(0x00A0) + QStringLiteral("000"));
    EXPECT_EQ(f.field->TypedValue(), 9000.0);
    EXPECT_EQ(f.field->Value(), 8760.0);
}

TEST(EntryControls, AComputedFieldIsReadOnlyUntilTheMarkIsCleared)
{
    TwoFields f;
    f.field->SetValue(12);
    f.field->SetControlOptionComputed(true);
    EXPECT_TRUE(f.field->isReadOnly());
    QSignalSpy refused(f.field, &TOVdxEdit::keyRefused);
    f.field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.field, QStringLiteral("5"));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(f.field->text(), QStringLiteral("12"));
    EXPECT_NE(f.field->palette().color(QPalette::Text), QApplication::palette(f.field).color(QPalette::Text));

    f.field->SetControlOptionComputed(false);
    EXPECT_FALSE(f.field->isReadOnly());
    EXPECT_EQ(f.field->palette().color(QPalette::Text), QApplication::palette(f.field).color(QPalette::Text));
}

TEST(EntryControls, ARequiredFieldSignalsItsLabelWhileEmpty)
{
    TwoFields f;
    TOVLabel label(QStringLiteral("Électricité"));
    f.field->SetRequired(true);
    f.field->SetLabel(&label);
    EXPECT_EQ(f.field->accessibleName(), QStringLiteral("Électricité"));
    EXPECT_FALSE(label.Required());
    f.typeInto(QString());
    f.leave();
    EXPECT_EQ(f.field->text(), QString());
    EXPECT_TRUE(label.Required());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(EntryControls, ARefusedKeySaysWhyAtTheField)
{
    TwoFields f;
    f.field->SetPositiveOnly(true);
    // The reason shows once the refused key is released (a release hides tooltips).
    auto refuse = [&](const QString& key, const QString& reason) {
        SCOPED_TRACE(key.toStdString());
        QTest::keyClicks(f.field, key);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), reason);
    };
    f.typeInto(QStringLiteral("4"));
    refuse(QStringLiteral(" "), QStringLiteral("Chiffres seulement : les espaces s’ajoutent d’eux-mêmes"));
    QTest::keyClicks(f.field, QStringLiteral("500"));
    refuse(QStringLiteral(","), QStringLiteral("Nombre entier : la virgule n’est pas acceptée"));
    refuse(QStringLiteral("."), QStringLiteral("Nombre entier : la virgule n’est pas acceptée"));
    refuse(QStringLiteral("x"), QStringLiteral("Chiffres seulement"));
    EXPECT_EQ(f.field->text(), QStringLiteral("4500"));
    f.field->setCursorPosition(0);
    refuse(QStringLiteral("-"), QStringLiteral("Nombre positif"));

    f.field->SetPositiveOnly(false);
    f.field->SetMinValue(-100);
    f.field->setCursorPosition(2);
    refuse(QStringLiteral("-"), QStringLiteral("Le signe « - » se place au début du nombre"));

    f.field->SetDecimals(2);
    f.typeInto(QStringLiteral("3,45"));
    refuse(QStringLiteral("6"), QStringLiteral("Au plus 2 décimales"));
    refuse(QStringLiteral(","), QStringLiteral("Le nombre a déjà sa virgule"));
    EXPECT_EQ(f.field->text(), QStringLiteral("3,45"));

    // Typing on: the reason goes away with the next key.
    f.typeInto(QStringLiteral("1"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}
