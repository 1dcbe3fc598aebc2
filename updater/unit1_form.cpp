#include "updater/unit1_form.h"

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "platform/sys/process.h"
#include "platform/sys/system_time.h"
#include "platform/win/controls/message_box.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_form_registration.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_engine_register.h"
#include "updater/edition.h"
#include "updater/image_file.h"
#include "updater/image_sums.h"
#include "updater/time_stamp.h"

namespace q88 {

namespace {

constexpr std::uint32_t kTransferBlock = 4000;
constexpr plat::DWORD kFinishDelayMs = 1000;

}  // namespace

const fw::TClassInfo& TForm1::StaticClass() {
  static const auto info = fw::MakeClassInfo<TForm1>("TForm1", [](auto& p) {
    p.Method("FormCreate", &TForm1::FormCreate);
    p.Method("FormClose", &TForm1::FormClose);
    p.Method("Button_Exit_SystemClick", &TForm1::Button_Exit_SystemClick);
    p.Method("Button_DownloadClick", &TForm1::Button_DownloadClick);
  });
  return *info;
}

TForm1::TForm1() {
  // The window description holds skinned controls, the theme components and the stored skin:
  // their classes and the skin theme kind must be known before it is read.
  te::RegisterThemeComponents();
  te::RegisterSkinFileTheme();
  te::InitSkinControls();
  te::RegisterFormSkinner();
  // The serial port keeps the window alive while it waits for the phone, and shows its one
  // message (the port list cannot be read) the way the window shows all others.
  comport_.Set_Message_Pump([] {
    if (fw::TApplication* app = fw::Application()) app->ProcessMessages();
  });
  comport_.Set_Message_Box([this](std::string_view text) { Show_Message(std::string(text)); });
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(fw::TObject*) {
  progress_ = FormProgressBar(ProgressBar1());
  comport_.Set_ProgressBar(&progress_);
  Checksum(kImageFileName);
}

void TForm1::FormClose(fw::TObject*, fw::TCloseAction&) {
  comport_.Close_Port();
  End_Program();
}

void TForm1::Button_Exit_SystemClick(fw::TObject*) { Close(); }

void TForm1::Button_Control(bool enabled) { Button_Download()->SetEnabled(enabled); }

void TForm1::Clean_Memo() { mReceive()->SetText(""); }

void TForm1::Print_Str_to_Memo(const std::string& text) {
  fw::TMemo* memo = mReceive();
  memo->SetText(memo->Text() + text + "\r\n");
}

void TForm1::Show_Message(const std::string& text) {
  fw::Application()->MessageBox(text, Caption(), plat::MB_OK);
}

void TForm1::End_Program() { plat::ExitProcess(0); }

void TForm1::Checksum(const std::string& name) {
  const std::optional<ImageSums> sums = SumImageFile(name);
  if (!sums) {
    Show_Message("Read " + name + " Failed");
    End_Program();
  }
  if (!sums->Passes()) {
    Show_Message("BIN files Error");
    End_Program();
  }
}

void TForm1::Check_Version() {
  // The buffer is emptied before every read, and a failed read is never compared: otherwise a
  // phone whose edition cannot be read (or that answers an empty one) would be judged by the string
  // of the phone flashed in an earlier run, and erased.
  phone_version_.fill(0);
  const bool read = comport_.Get_Version(phone_version_);
  Print_Str_to_Memo(read ? "GetNationalCode" : "GetNationalCode Error !!!");
  if (read && Is_Accepted_Edition(phone_version_)) return;
  Print_Str_to_Memo("System Error: GetNationalCode TW Error !!!");
  Show_Message("偵測到手機國別版本錯誤,請檢查手機是否為台灣版 !!!");
  End_Program();
}

void TForm1::Download_File() {
  Print_Str_to_Memo("清除FLASH開始: " + Time_Stamp() + ".");
  if (!comport_.Erase_Flash(Image_Size)) {
    Show_Message("清除FLASH 失敗.");
    return;
  }
  Print_Str_to_Memo("清除FLASH結束: " + Time_Stamp() + ".");

  Print_Str_to_Memo("開始傳送檔案: " + Time_Stamp() + ".");
  const bool sent = comport_.Send_Image(Image_Size, Image_Data, kTransferBlock, true);
  Print_Str_to_Memo("結束傳送檔案: " + Time_Stamp() + ".");

  // The boot ROM wants a pause before the closing byte; nothing else may run meanwhile.
  plat::Sleep(kFinishDelayMs);
  comport_.Send_Finish();
  comport_.Close_Port();
  Show_Message(sent ? "燒錄完成." : "燒錄失敗.");
}

void TForm1::Button_DownloadClick(fw::TObject*) {
  Button_Control(false);
  Clean_Memo();

  // A load that failed leaves the buffer holding all or part of an older image, and sending that
  // would leave the phone with broken firmware; the run ends after the message instead.
  const ImageLoad loaded = Parse_File();
  if (loaded != ImageLoad::kLoaded) {
    Show_Message(Image_Load_Message(loaded, Image_File_Name));
    Button_Control(true);
    return;
  }

  Print_Str_to_Memo("開啟檔案完成");
  Print_Str_to_Memo("自動尋找COM,....請稍後");
  Print_Str_to_Memo("此程序可能需要30秒時間,請耐心等候!!");

  std::uint16_t port = 0;
  if (!comport_.Find_Brom_Port(port)) {
    Print_Str_to_Memo("找不到COM.");
    return;
  }
  Print_Str_to_Memo("找到COM" + std::to_string(port));

  Check_Version();
  Download_File();
  Button_Control(true);
}

}  // namespace q88
