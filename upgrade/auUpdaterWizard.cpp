// The download wizard, built in code.

#include "upgrade/auUpdaterWizard.h"

#include "rtl/WindowsApi.h"
#include "upgrade/auFormPresenter.h"
#include "vcl/dialogs/MessageDialogs.h"
#include "vcl/extctrls/Bevel.h"
#include "vcl/extctrls/Image.h"
#include "vcl/extctrls/Panel.h"
#include "vcl/extctrls/ProgressBar.h"
#include "vcl/graphics/Colors.h"
#include "vcl/graphics/Font.h"
#include "vcl/resources/ResourceStream.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/stdctrls/Edit.h"
#include "vcl/stdctrls/GroupBox.h"
#include "vcl/stdctrls/Label.h"
#include "vcl/system/Messages.h"

namespace au {

bool ConfirmAbortUpgrade(const UnicodeString& applicationTitle, TauUpdaterLanguage language) {
    // Only the Yes button counts as consent; No, or closing the dialog another way, gives false.
    return vcl::MessageDlgCentered(LoadAUString(TauUpdaterText::AbortQuestion, language), applicationTitle,
                                   vcl::mtConfirmation, {vcl::mbYes, vcl::mbNo}) == vcl::mrYes;
}

TauUpdaterWizardForm::TauUpdaterWizardForm(rtl::TComponent* owner, TauUpdaterLanguage language)
    : vcl::TForm(owner), FLanguage(language) {
    PrepareUpdaterDialog(*this, 463, 281);
    BuildControls();
    // Texts are set after the controls exist, since SetTexts writes a caption into each of them.
    SetTexts();
}

void TauUpdaterWizardForm::BuildControls() {
    Panel1 = AddFormControl<vcl::TPanel>(*this, *this, u"Panel1", 10, 10, 120, 220);
    Panel1->SetBevelOuter(vcl::bvLowered);
    Image1 = AddFormControl<vcl::TImage>(*this, *Panel1, u"Image1", 0, 0);
    Image1->SetAlign(vcl::alClient);
    Image1->SetStretch(true);

    WizardTitle = AddFormControl<vcl::TLabel>(*this, *this, u"WizardTitle", 136, 10);
    WizardTitle->Font().SetName(u"Times New Roman");
    WizardTitle->Font().SetHeight(-19);
    WizardTitle->Font().SetStyle({vcl::fsBold, vcl::fsItalic});
    AfterNote = AddFormControl<vcl::TLabel>(*this, *this, u"AfterNote", 136, 44);
    // Sized once it no longer sizes itself to its (empty) caption.
    AfterNote->SetAutoSize(false);
    AfterNote->SetBounds(136, 44, 319, 13);
    AfterNote->SetWordWrap(true);
    // Hidden until ShowFinished, which sizes it over the space the two group boxes leave free and
    // hides them.
    AfterNote->SetVisible(false);

    LCurrentFile = AddFormControl<vcl::TGroupBox>(*this, *this, u"LCurrentFile", 136, 34, 319, 125);
    LDownloadingFileFrom = AddFormControl<vcl::TLabel>(*this, *LCurrentFile, u"LDownloadingFileFrom", 6, 14);
    FileURL = AddFormControl<vcl::TEdit>(*this, *LCurrentFile, u"FileURL", 10, 28, 301, 13);
    FileURL->SetBorderStyle(vcl::bsNone);
    FileURL->SetColor(vcl::clBtnFace);
    FileURL->Font().SetName(u"MS Sans Serif");
    FileURL->Font().SetColor(vcl::clHighlight);
    FileURL->SetTabStop(false);
    FileURL->SetReadOnly(true);
    // The address is shown, not edited.
    FileURL->SetOnKeyPress([](rtl::TObject*, char16_t& key) { key = 0; });
    FileSizeLab = AddFormControl<vcl::TLabel>(*this, *LCurrentFile, u"FileSizeLab", 6, 44);
    TransferRateLab = AddFormControl<vcl::TLabel>(*this, *LCurrentFile, u"TransferRateLab", 6, 60);
    EstimatedTimeLeftLab = AddFormControl<vcl::TLabel>(*this, *LCurrentFile, u"EstimatedTimeLeftLab", 6, 76);
    ProgressCurrentFile =
        AddFormControl<vcl::TProgressBar>(*this, *LCurrentFile, u"ProgressCurrentFile", 6, 96, 307, 22);

    LAllFiles = AddFormControl<vcl::TGroupBox>(*this, *this, u"LAllFiles", 136, 162, 319, 67);
    AllDownloading = AddFormControl<vcl::TLabel>(*this, *LAllFiles, u"AllDownloading", 6, 16);
    ProgressAllFiles = AddFormControl<vcl::TProgressBar>(*this, *LAllFiles, u"ProgressAllFiles", 6, 38, 307, 22);

    Bevel1 = AddFormControl<vcl::TBevel>(*this, *this, u"Bevel1", 10, 238, 447, 2);
    Bevel1->SetShape(vcl::bsTopLine);
    // The shadow sits one pixel right of and below the caption, and the lighter copy under the
    // darker one gives the engraved look.
    AboutShadow = AddFormControl<vcl::TLabel>(*this, *this, u"AboutShadow", 31, 234);
    AboutLabel = AddFormControl<vcl::TLabel>(*this, *this, u"AboutLabel", 30, 233);
    for (vcl::TLabel* engraved : {AboutShadow, AboutLabel}) {
        engraved->Font().SetName(u"MS Sans Serif");
    }
    // The shadow's own background hides the bevel's line behind the caption; the caption lies over it.
    AboutLabel->SetTransparent(true);
    AboutShadow->Font().SetColor(vcl::clBtnHighlight);
    AboutLabel->Font().SetColor(vcl::clBtnShadow);

    FinishBtn = AddFormControl<vcl::TButton>(*this, *this, u"FinishBtn", 296, 248, 75, 25);
    FinishBtn->SetEnabled(false);
    FinishBtn->SetOnClick([this](rtl::TObject*) { FinishBtnClick(); });
    CancelBtn = AddFormControl<vcl::TButton>(*this, *this, u"CancelBtn", 380, 248, 75, 25);
    // Cancel is both the cancel and the default button, so Escape and Enter both press it while
    // files download.
    CancelBtn->SetCancel(true);
    CancelBtn->SetDefault(true);
    CancelBtn->SetOnClick([this](rtl::TObject*) { CancelBtnClick(); });
}

void TauUpdaterWizardForm::SetTexts() {
    // The blanks on both sides widen the caption, so the gap it cuts into the bevel's line reaches
    // past the text.
    const UnicodeString engraved = u" " + vcl::LoadStr(EngravedCaptionStringId) + u" ";
    AboutLabel->SetCaption(engraved);
    AboutShadow->SetCaption(engraved);
    EstimatedTimeLeftLab->SetCaption(Text(TauUpdaterText::Preparing));
    SetCaption(Text(TauUpdaterText::WizardCaption));
    WizardTitle->SetCaption(Text(TauUpdaterText::WizardDownloading));
    LCurrentFile->SetCaption(u" " + Text(TauUpdaterText::CurrentFile) + u" ");
    LAllFiles->SetCaption(u" " + Text(TauUpdaterText::AllFiles) + u" ");
    LDownloadingFileFrom->SetCaption(Text(TauUpdaterText::DownloadingFileFrom));
    FinishBtn->SetCaption(Text(TauUpdaterText::NextButton));
    CancelBtn->SetCaption(Text(TauUpdaterText::CancelButton));
}

void TauUpdaterWizardForm::ShowFile(const UnicodeString& url, size_t index, size_t count) {
    FileURL->SetText(url);
    // The bar shows this file from its start, not how far the one before it got.
    ProgressCurrentFile->SetPosition(0);
    // index counts from 0 while the text counts from 1: index 0 with count 3 gives the arguments 1
    // and 3.
    AllDownloading->SetCaption(
        Text(TauUpdaterText::DownloadingNOfM, {static_cast<int64_t>(index + 1), static_cast<int64_t>(count)}));
}

void TauUpdaterWizardForm::ShowFileSize(int64_t bytes) {
    // The size goes to the text in KB: 1536 bytes gives 1.5.
    FileSizeLab->SetCaption(Text(TauUpdaterText::FileSize, {static_cast<double>(bytes) / 1024}));
}

void TauUpdaterWizardForm::ShowProgress(uint8_t filePercent, uint8_t totalPercent, float rate, int32_t secondsLeft) {
    ProgressCurrentFile->SetPosition(filePercent);
    ProgressAllFiles->SetPosition(totalPercent);
    TransferRateLab->SetCaption(Text(TauUpdaterText::TransferRate, {static_cast<double>(rate)}));
    // secondsLeft splits into hours, minutes and seconds: 3725 gives 1, 2 and 5; a negative value
    // shows the unknown-time text instead.
    EstimatedTimeLeftLab->SetCaption(
        secondsLeft < 0
            ? Text(TauUpdaterText::TimeLeftUnknown)
            : Text(TauUpdaterText::TimeLeft, {secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60}));
}

void TauUpdaterWizardForm::ShowFinished(const UnicodeString& applicationTitle) {
    WizardTitle->SetCaption(Text(TauUpdaterText::WizardCompleted));
    AfterNote->SetCaption(Text(TauUpdaterText::FinalNote, {applicationTitle}));
    // The note's lines take the place of the progress, which it replaces: a line's height would cut off the second
    // paragraph, which tells the user to press OK.
    AfterNote->SetHeight(LAllFiles->Top() + LAllFiles->Height() - AfterNote->Top());
    AfterNote->SetVisible(true);
    LCurrentFile->SetVisible(false);
    LAllFiles->SetVisible(false);
    // Cancel stops working here; the close box still reaches OnCloseRequest through Dispatch.
    CancelBtn->SetEnabled(false);
    FinishBtn->SetCaption(Text(TauUpdaterText::OKButton));
    // Enabling this button is what makes Finished return true.
    FinishBtn->SetEnabled(true);
    // Focus can go only to a control on a showing window, so a wizard finished before it is shown
    // skips the call.
    if (Showing()) {
        FinishBtn->SetFocus();
    }
}

// Only the title and note change; the layout, the note's height and the OK button come from the
// ShowFinished call before this.
void TauUpdaterWizardForm::ShowPartlyFinished(const UnicodeString& installed, const UnicodeString& missing) {
    WizardTitle->SetCaption(Text(TauUpdaterText::WizardPartlyCompleted));
    AfterNote->SetCaption(Text(TauUpdaterText::PartlyInstalledNote, {installed, missing}));
}

bool TauUpdaterWizardForm::Finished() const {
    // The Finish button is enabled only by ShowFinished, so its state marks the end.
    return FinishBtn->Enabled();
}

void TauUpdaterWizardForm::DoClose(vcl::TCloseAction& action) {
    vcl::TForm::DoClose(action);
    // Whatever action the base class or an OnClose handler chose is replaced by caFree, so every
    // close frees the form.
    action = vcl::caFree;
    if (OnClosed) {
        OnClosed();
    }
}

void TauUpdaterWizardForm::FinishBtnClick() {
    // Close is called directly rather than through a system command, so OK skips the check in
    // Dispatch and never raises OnCloseRequest.
    Close();
}

void TauUpdaterWizardForm::CancelBtnClick() {
    // Posted rather than sent, so it is handled after the click returns and takes the same path
    // through Dispatch as the close box.
    PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TauUpdaterWizardForm::Dispatch(vcl::TMessage& message) {
    // Windows uses the low four bits of a system command's wParam itself, so they are masked
    // before comparing with SC_CLOSE.
    if (message.Msg == WM_SYSCOMMAND && (message.WParam & 0xFFF0) == SC_CLOSE) {
        message.Result = 0;
        if (OnCloseRequest) {
            OnCloseRequest();
        }
        // Returning without calling the base class keeps the window open; closing is left to the
        // OnCloseRequest handler.
        return;
    }
    vcl::TForm::Dispatch(message);
}

} // namespace au
