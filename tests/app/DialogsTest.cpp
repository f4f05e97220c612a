// The dialog service's rules, shared by every presenter: captions, buttons, defaults, results and refusals.
#include "TestPrinters.h"
#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "support/RecordingDialogs.h"

#include <gtest/gtest.h>

namespace {
using B = TMsgDlgBtn;
using R = TModalResult;
using Op = TVexaDlgOperation;

// Each of the four one-argument forms records exactly one dialog, with a fixed French caption for
// its kind, no title, only OK and no Ex form. ShowMessage shares the Information caption and kind.
TEST(Dialogs, SimpleFormsUseTheKindCaptionAndOneOk)
{
    RecordingDialogs dlg;
    dlg.ShowDialogError("e");
    dlg.ShowDialogWarning("w");
    dlg.ShowDialogInformation("i");
    dlg.ShowMessage("m");
    ASSERT_EQ(dlg.Count(), 4);
    const QStringList captions{"Erreur", "Avertissement", "Information", "Information"};
    const QList<TVexaDlgKind> kinds{TVexaDlgKind::Error, TVexaDlgKind::Warning, TVexaDlgKind::Information,
                                    TVexaDlgKind::Information};
    // Records are kept in call order, so index i matches the i-th call above.
    for (int i = 0; i < 4; ++i) {
        const auto& r = dlg.Records().at(i);
        EXPECT_EQ(r.Caption, captions.at(i));
        EXPECT_EQ(r.Kind, kinds.at(i));
        EXPECT_TRUE(r.Title.isEmpty());
        EXPECT_EQ(r.Buttons, TMsgDlgButtons(B::mbOK));
        EXPECT_FALSE(r.ExForm);
    }
    EXPECT_EQ(dlg.Texts(), (QStringList{"e", "w", "i", "m"}));
}

// The forms that take arguments format the text before recording it, replacing %n with the n-th
// argument.
TEST(Dialogs, FormatFormsFormatFirst)
{
    RecordingDialogs dlg;
    dlg.ShowDialogError("Le fichier %1 est refusé (%2).", {QStringLiteral("a.ovniv"), 3});
    // With two arguments %3 has nothing to match, so it stays in the text as written.
    dlg.ShowDialogInformation("%2 puis %1, %3 reste", VexaArgs({"un", "deux"}));
    // Substituted text is not formatted again: the argument "%2" stays literal, giving "Supprimer
    // %2 ?".
    dlg.ShowDialogConfirmation("Supprimer %1 ?", {QStringLiteral("%2")});
    EXPECT_EQ(dlg.Texts(), (QStringList{QString::fromUtf8("Le fichier a.ovniv est refusé (3)."),
                                        "deux puis un, %3 reste", "Supprimer %2 ?"}));
    // A % that is not followed by a digit stays as it is: "100%1%" with 5 gives "1005%".
    EXPECT_EQ(VexaFormat("100%1%", {5}), "1005%");
    // "%10" takes the tenth argument "j" rather than %1 followed by "0", so numbers of several
    // digits are read whole.
    EXPECT_EQ(VexaFormat("%10 %1", VexaArgs({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})), "j a");
}

// One row: the buttons given to ShowDialogQuestion and the default button expected for them.
struct QuestionCase
{
    const char* rule;
    TMsgDlgButtons buttons;
    TMsgDlgBtn defaultButton;
};

class QuestionDefaults : public ::testing::TestWithParam<QuestionCase>
{
};

// The default is the first of the given buttons in the order Yes, No, OK, Cancel, Retry, Close,
// whatever order the flags are combined in. For example, OK|No gives No. A question always uses
// the Information kind and caption.
TEST_P(QuestionDefaults, FirstInTheOrderYesNoOkCancelRetryClose)
{
    const QuestionCase& c = GetParam();
    RecordingDialogs dlg;
    const R result = dlg.ShowDialogQuestion("?", c.buttons);
    EXPECT_EQ(dlg.Last().DefaultButton, c.defaultButton) << c.rule;
    EXPECT_EQ(dlg.Last().Buttons, c.buttons) << c.rule;
    EXPECT_EQ(dlg.Last().Kind, TVexaDlgKind::Information);
    EXPECT_EQ(dlg.Last().Caption, "Information");
    EXPECT_EQ(result, TVexaDialogsBase::ResultOf(c.defaultButton)) << c.rule; // the double presses the default
}

INSTANTIATE_TEST_SUITE_P(Rules, QuestionDefaults,
                         ::testing::Values(QuestionCase{"yes no cancel", B::mbCancel | B::mbNo | B::mbYes, B::mbYes},
                                           QuestionCase{"no before ok", B::mbOK | B::mbNo, B::mbNo},
                                           QuestionCase{"ok before cancel", B::mbCancel | B::mbOK, B::mbOK},
                                           QuestionCase{"cancel before retry", B::mbRetry | B::mbCancel, B::mbCancel},
                                           QuestionCase{"retry before close", B::mbClose | B::mbRetry, B::mbRetry},
                                           QuestionCase{"close alone", TMsgDlgButtons(B::mbClose), B::mbClose}),
                         RuleName());

// A scripted answer replaces the default: mrCancel is returned for a Yes/No/Cancel question even
// though its default is Yes.
TEST(Dialogs, QuestionReturnsTheButtonPressed)
{
    RecordingDialogs dlg;
    dlg.ScriptAnswer(R::mrCancel); // Escape on a Yes/No/Cancel box
    EXPECT_EQ(dlg.ShowDialogQuestion("?", B::mbYes | B::mbNo | B::mbCancel), R::mrCancel);
    dlg.ScriptAnswer(R::mrRetry);
    // The question form that takes arguments formats its text as well: "%1 ?" with 1 records "1
    // ?".
    EXPECT_EQ(dlg.ShowDialogQuestion("%1 ?", {1}, B::mbRetry | B::mbCancel), R::mrRetry);
    EXPECT_EQ(dlg.Last().Text, "1 ?");
}

// Abort, Ignore, All, NoToAll, YesToAll and Help each raise EKORError, with one message for the
// plain question and another for the Ex question. A count of zero afterwards shows that no refused
// dialog was recorded.
TEST(Dialogs, UnsupportedButtonsAreRefusedBeforeAnythingIsShown)
{
    RecordingDialogs dlg;
    for (TMsgDlgBtn b : {B::mbAbort, B::mbIgnore, B::mbAll, B::mbNoToAll, B::mbYesToAll, B::mbHelp}) {
        try {
            dlg.ShowDialogQuestion("?", B::mbYes | b);
            ADD_FAILURE() << "accepted button " << unsigned(b);
        } catch (const EKORError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Non supporté"));
        }
        try {
            dlg.ShowDialogQuestionEx("c", B::mbOK | b, "t", "s");
            ADD_FAILURE() << "Ex accepted button " << unsigned(b);
        } catch (const EKORError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Type de bouton non supporté"));
        }
    }
    EXPECT_EQ(dlg.Count(), 0);
}

// Scripted answers are used in order, one per dialog. Only mrYes makes a confirmation true, so
// both mrNo and mrCancel give false. The dialog offers Yes and No, with Yes as the default.
TEST(Dialogs, ConfirmationIsYesOnly)
{
    RecordingDialogs dlg;
    dlg.ScriptAnswer(R::mrYes);
    dlg.ScriptAnswer(R::mrNo);
    dlg.ScriptAnswer(R::mrCancel);
    EXPECT_TRUE(dlg.ShowDialogConfirmation("a"));
    EXPECT_FALSE(dlg.ShowDialogConfirmation("b"));
    EXPECT_FALSE(dlg.ShowDialogConfirmation("c"));
    EXPECT_EQ(dlg.Last().Buttons, B::mbYes | B::mbNo);
    EXPECT_EQ(dlg.Last().DefaultButton, B::mbYes);
    EXPECT_EQ(dlg.Last().Operation, Op::Confirmation);
}

// The Ex forms record caption, title and text separately and return 1 by default. The verification
// text stays empty unless it is passed as the fourth argument.
TEST(Dialogs, ExFormsCarryCaptionTitleAndCheckBoxAndAnswerOneOrTwo)
{
    RecordingDialogs dlg;
    EXPECT_EQ(dlg.ShowDialogInformationEx("Cap", "Titre", "Texte"), 1);
    EXPECT_TRUE(dlg.Last().VerificationText.isEmpty());
    EXPECT_EQ(dlg.Last().Caption, "Cap");
    EXPECT_EQ(dlg.Last().Title, "Titre");
    EXPECT_EQ(dlg.Last().Text, "Texte");
    EXPECT_TRUE(dlg.Last().ExForm);

    EXPECT_EQ(dlg.ShowDialogErrorEx("C", "T", "S", "Ne plus afficher"), 1);
    EXPECT_EQ(dlg.Last().VerificationText, "Ne plus afficher");
    EXPECT_EQ(dlg.Last().Kind, TVexaDlgKind::Error);
    EXPECT_EQ(dlg.Last().Buttons, TMsgDlgButtons(B::mbOK));

    EXPECT_EQ(dlg.ShowDialogConfirmationEx("C", "T", "S"), 1);
    EXPECT_EQ(dlg.Last().Buttons, B::mbYes | B::mbNo);

    // An answer whose first field is false makes the Ex form return 2 instead of 1.
    dlg.ScriptAnswer(TVexaDlgAnswer{false, R::mrNone, -1, {}});
    EXPECT_EQ(dlg.ShowDialogWarningEx("C", "T", "S"), 2);
    EXPECT_EQ(dlg.Last().Kind, TVexaDlgKind::Warning);
}

// After ScriptCreationFailure, the next dialog raises EKORError with the message checked here
// instead of being recorded.
TEST(Dialogs, DialogThatCannotBeCreatedRaises)
{
    RecordingDialogs dlg;
    dlg.ScriptCreationFailure();
    try {
        dlg.ShowDialogError("x");
        ADD_FAILURE();
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Valeur de Dlg est non assignée !!"));
    }
}

// ShowCommandLinks returns the chosen index when it falls inside the list of links, and -1 when it
// falls outside, as 7 does with two links.
TEST(Dialogs, CommandLinksAndInputQuery)
{
    RecordingDialogs dlg;
    dlg.ScriptAnswer(TVexaDlgAnswer{true, R::mrOk, 1, {}});
    EXPECT_EQ(dlg.ShowCommandLinks("C", "T", "x", {"a", "b"}), 1);
    dlg.ScriptAnswer(TVexaDlgAnswer{true, R::mrOk, 7, {}});
    EXPECT_EQ(dlg.ShowCommandLinks("C", "T", "x", {"a", "b"}), -1);

    QString value = "initial";
    // ShowInputQuery writes the answer's text into value only on mrOk. On mrCancel it returns
    // false and value keeps its earlier text.
    dlg.ScriptAnswer(TVexaDlgAnswer{true, R::mrOk, -1, "saisi"});
    EXPECT_TRUE(dlg.ShowInputQuery("C", "Nom ?", value));
    EXPECT_EQ(value, "saisi");
    dlg.ScriptAnswer(TVexaDlgAnswer{true, R::mrCancel, -1, "perdu"});
    EXPECT_FALSE(dlg.ShowInputQuery("C", "Nom ?", value));
    EXPECT_EQ(value, "saisi");
}

// The console presenter writes each dialog on its own line, in call order, as "caption : text", or
// "caption : title - text" for the Ex forms, and also keeps those lines in Messages.
TEST(ConsoleDialogs, WritesTextsInOrderAndAnswersYes)
{
    QString written;
    QTextStream out(&written);
    TVexaConsoleDialogs dlg(out);
    dlg.ShowDialogError("Fichier refusé");
    EXPECT_TRUE(dlg.ShowDialogConfirmation("Continuer ?"));
    // With no user to ask, it answers with the question's default button: Yes for Yes/No/Cancel
    // and Cancel for Cancel/Retry. Confirmations are written with the Information caption.
    EXPECT_EQ(dlg.ShowDialogQuestion("Enregistrer ?", B::mbYes | B::mbNo | B::mbCancel), R::mrYes);
    EXPECT_EQ(dlg.ShowDialogQuestion("Réessayer ?", B::mbCancel | B::mbRetry), R::mrCancel);
    dlg.ShowDialogInformationEx("KOR", "Titre", "Texte");
    // An unsupported button still throws here, and the refused question writes no line: only five
    // lines are expected.
    EXPECT_THROW(dlg.ShowDialogQuestion("?", B::mbHelp), EKORError);
    const QStringList expected{QString::fromUtf8("Erreur : Fichier refusé"), "Information : Continuer ?",
                               "Information : Enregistrer ?", QString::fromUtf8("Information : Réessayer ?"),
                               "KOR : Titre - Texte"};
    EXPECT_EQ(dlg.Messages(), expected);
    out.flush();
    // Every line ends with a newline, the last one included.
    EXPECT_EQ(written, expected.join(u'\n') + u'\n');
}
} // namespace
