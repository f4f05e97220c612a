// The Qt dialog service: what the message box shows, which button is the default one and what Escape
// answers. Each box is answered by ModalBoxDriver once it is up.
#include "UiTestSupport.h"
#include "app/KORError.h"
#include "app/Texts.h"
#include "ui/Screenshots.h"
#include "ui/VexaDialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Snapshot of what a box showed, filled in before the key press closes it, so the checks can run
// after the dialog call returns.
struct BoxSeen
{
    QString Caption, Text, Informative;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
    bool HasCheckBox = false;
    QString CheckBoxText;
};

BoxSeen seen(QMessageBox* box)
{
    BoxSeen s;
    s.Caption = box->windowTitle();
    s.Text = box->text();
    s.Informative = box->informativeText();
    s.Icon = box->icon();
    s.Buttons = box->standardButtons();
    // A default button that is not one of the standard buttons reads as NoButton here, which no
    // case in this file expects.
    s.Default = box->standardButton(box->defaultButton());
    s.HasCheckBox = box->checkBox() != nullptr;
    // The text is read only when a checkbox exists, since checkBox() gives null otherwise, and
    // then HasCheckBox false goes with an empty CheckBoxText.
    s.CheckBoxText = s.HasCheckBox ? box->checkBox()->text() : QString();
    return s;
}

// Records the box, then closes it with `key`.
std::function<void(QMessageBox*)> recordThenPress(BoxSeen& out, Qt::Key key)
{
    // `out` is captured by reference, so each test declares its BoxSeen before the driver and
    // keeps it alive past the dialog call. Recording comes first because the key press closes the
    // box.
    return [&out, key](QMessageBox* box) {
        out = seen(box);
        QTest::keyClick(box, key);
    };
}

} // namespace

// One row of the table. Return answers the default button, so ExpectedOnReturn is always the
// result that matches ExpectedDefault.
struct QuestionCase
{
    const char* Name;
    TMsgDlgButtons Buttons;
    QMessageBox::StandardButton ExpectedDefault;
    TModalResult ExpectedOnReturn;
};

class QtDialogsQuestion : public ::testing::TestWithParam<QuestionCase>
{
};

// The default button is the first requested in the order Yes, No, OK, Cancel, Retry, Close, and Return
// answers it.
TEST_P(QtDialogsQuestion, DefaultButtonIsFirstInFixedOrderAndReturnAnswersIt)
{
    const QuestionCase& c = GetParam();
    TVexaDialogs dialogs;
    BoxSeen box;
    // The driver is built before the dialog call, which blocks until the box is closed.
    ModalBoxDriver driver(recordThenPress(box, Qt::Key_Return));
    const TModalResult result = dialogs.ShowDialogQuestion(QStringLiteral("Continuer ?"), c.Buttons);
    ASSERT_TRUE(driver.Acted());
    ASSERT_FALSE(driver.TimedOut());
    // ASSERT rather than EXPECT above, since a box never answered would leave `box` at its empty
    // defaults and make these checks meaningless.
    EXPECT_EQ(box.Default, c.ExpectedDefault);
    EXPECT_EQ(result, c.ExpectedOnReturn);
    EXPECT_EQ(box.Icon, QMessageBox::Information);
    EXPECT_EQ(box.Caption, AppTexts::CaptionInformation);
    EXPECT_EQ(box.Text, QStringLiteral("Continuer ?"));
}

// Worked through the fixed order Yes, No, OK, Cancel, Retry, Close: Close|Cancel|OK gives OK
// first, so Ok and mrOk; Retry|Cancel gives Cancel; Close|Retry gives Retry; No|Close gives No.
// The lambda names each instance after its Name field.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QtDialogsQuestion,
    ::testing::Values(QuestionCase{"YesNoCancel", TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel,
                                   QMessageBox::Yes, TModalResult::mrYes},
                      // Cancel comes before Close but after OK, whatever order the caller gives.
                      QuestionCase{"CloseCancelOk", TMsgDlgBtn::mbClose | TMsgDlgBtn::mbCancel | TMsgDlgBtn::mbOK,
                                   QMessageBox::Ok, TModalResult::mrOk},
                      QuestionCase{"RetryCancel", TMsgDlgBtn::mbRetry | TMsgDlgBtn::mbCancel, QMessageBox::Cancel,
                                   TModalResult::mrCancel},
                      QuestionCase{"CloseRetry", TMsgDlgBtn::mbClose | TMsgDlgBtn::mbRetry, QMessageBox::Retry,
                                   TModalResult::mrRetry},
                      QuestionCase{"NoClose", TMsgDlgBtn::mbNo | TMsgDlgBtn::mbClose, QMessageBox::No,
                                   TModalResult::mrNo}),
    [](const ::testing::TestParamInfo<QuestionCase>& p) { return std::string(p.param.Name); });

// Escape goes to Cancel, not to the default Yes, so the default button and the Escape answer are
// chosen separately.
TEST(QtDialogs, EscapeAnswersCancelWhenOfferedEvenThoughYesIsTheDefault)
{
    TVexaDialogs dialogs;
    BoxSeen box;
    ModalBoxDriver driver(recordThenPress(box, Qt::Key_Escape));
    const TModalResult result = dialogs.ShowDialogQuestion(QStringLiteral("Voulez-vous enregistrer vos modifications?"),
                                                           TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel);
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(box.Default, QMessageBox::Yes);
    EXPECT_EQ(box.Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(result, TModalResult::mrCancel);
}

TEST(QtDialogs, ConfirmationIsTrueOnlyForYes)
{
    TVexaDialogs dialogs;
    {
        BoxSeen box;
        ModalBoxDriver driver(recordThenPress(box, Qt::Key_Return));
        EXPECT_TRUE(dialogs.ShowDialogConfirmation(QStringLiteral("Passer à l’étape 2 ?")));
        EXPECT_EQ(box.Buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.Default, QMessageBox::Yes);
    }
    {
        // This box is answered by clicking No directly rather than by a key, so nothing is
        // recorded and only Acted confirms that the driver ran.
        ModalBoxDriver driver([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        EXPECT_FALSE(dialogs.ShowDialogConfirmation(QStringLiteral("Passer à l’étape 2 ?")));
        EXPECT_TRUE(driver.Acted());
    }
}

TEST(QtDialogs, ErrorBoxHasErrorIconCaptionAndOneOkButton)
{
    TVexaDialogs dialogs;
    BoxSeen box;
    // With only OK offered, Escape is enough to close the box.
    ModalBoxDriver driver(recordThenPress(box, Qt::Key_Escape));
    // The %1 in the message is filled from the argument list, giving "Le fichier a.ovniv est
    // introuvable."
    dialogs.ShowDialogError(QStringLiteral("Le fichier %1 est introuvable."), {QStringLiteral("a.ovniv")});
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Caption, AppTexts::CaptionErreur);
    EXPECT_EQ(box.Text, QStringLiteral("Le fichier a.ovniv est introuvable."));
    EXPECT_TRUE(box.Informative.isEmpty());
    EXPECT_EQ(box.Buttons, QMessageBox::Ok);
    EXPECT_FALSE(box.HasCheckBox);
}

// The last argument decides the checkbox. The first call passes an empty QString and gets none;
// the second passes a label and gets a checkbox with that text.
TEST(QtDialogs, ExFormShowsCaptionTitleAndTextAndCheckBoxOnlyWithExpandedText)
{
    TVexaDialogs dialogs;
    {
        BoxSeen box;
        ModalBoxDriver driver(recordThenPress(box, Qt::Key_Return));
        EXPECT_EQ(dialogs.ShowDialogInformationEx(QStringLiteral("Projet"), QStringLiteral("Projet enregistré"),
                                                  QStringLiteral("Le projet a été enregistré."), QString()),
                  1);
        EXPECT_EQ(box.Caption, QStringLiteral("Projet"));
        EXPECT_EQ(box.Text, QStringLiteral("Projet enregistré"));
        EXPECT_EQ(box.Informative, QStringLiteral("Le projet a été enregistré."));
        EXPECT_EQ(box.Icon, QMessageBox::Information);
        EXPECT_FALSE(box.HasCheckBox);
    }
    {
        BoxSeen box;
        // The box is recorded before it is ticked, and the tick is read back through
        // LastVerificationChecked only after the box has closed.
        ModalBoxDriver driver([&box](QMessageBox* b) {
            box = seen(b);
            b->checkBox()->setChecked(true);
            QTest::keyClick(b, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.ShowDialogWarningEx(QStringLiteral("Attention"), QStringLiteral("Titre"),
                                              QStringLiteral("Texte"), QStringLiteral("Ne plus afficher")),
                  1);
        EXPECT_EQ(box.Icon, QMessageBox::Warning);
        EXPECT_TRUE(box.HasCheckBox);
        EXPECT_EQ(box.CheckBoxText, QStringLiteral("Ne plus afficher"));
        EXPECT_TRUE(dialogs.LastVerificationChecked());
    }
}

TEST(QtDialogs, RefusedButtonsRaiseBeforeAnyBoxIsShown)
{
    TVexaDialogs dialogs;
    // mbHelp next to mbYes, and mbAbort on its own, are both refused with EKORError.
    EXPECT_THROW(dialogs.ShowDialogQuestion(QStringLiteral("?"), TMsgDlgBtn::mbYes | TMsgDlgBtn::mbHelp), EKORError);
    EXPECT_THROW(dialogs.ShowDialogQuestionEx(QStringLiteral("c"), TMsgDlgBtn::mbAbort, QStringLiteral("t"),
                                              QStringLiteral("s")),
                 EKORError);
    // No modal widget is left open, so the refusal came before any box was shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The screenshot mode never waits for a user: each box is saved as a picture and answered with its
// default button (a question keeps "Oui", an input query is given up).
TEST(QtDialogs, ScreenshotModePhotographsEachBoxAndAnswersItsDefaultButton)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The variable points the screenshots at the temporary folder. It is removed after the three
    // calls so that later tests show boxes normally.
    qputenv(KORScreenshots::EnvironmentVariable, QFile::encodeName(folder.path()));
    TVexaDialogs dialogs;
    // A box left waiting for a user is closed here, and counted.
    int leftWaiting = 0;
    // A safety net: every 200 ms any modal dialog still open is rejected and counted. Without it,
    // a box waiting for input would hang the test, and leftWaiting must stay 0.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&leftWaiting] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++leftWaiting;
            dialog->reject();
        }
    });
    closer.start(200);
    dialogs.ShowDialogInformation(QStringLiteral("Une mesure a été retirée du projet."));
    const TModalResult question = dialogs.ShowDialogQuestion(QStringLiteral("Continuer ?"),
                                                             TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
    // The value starts as "avant" so the check can show that the given-up query left it unchanged.
    QString value = QStringLiteral("avant");
    const bool entered = dialogs.ShowInputQuery(QStringLiteral("Nom"), QStringLiteral("Nom du projet"), value);
    qunsetenv(KORScreenshots::EnvironmentVariable);

    EXPECT_EQ(leftWaiting, 0);
    // The question kept its default "Oui", and the input query was given up, so `entered` is
    // false.
    EXPECT_EQ(question, TModalResult::mrYes);
    EXPECT_FALSE(entered);
    EXPECT_EQ(value, QStringLiteral("avant"));
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // One picture per call, three in all. The file names are printed when the count is wrong.
    EXPECT_EQ(pictures.size(), 3) << pictures.join(QLatin1Char(' ')).toStdString();
    // Nothing modal is left open after the screenshot mode.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
