// TForm1: the updater's main window. It owns the serial port to the phone and the phone's edition
// buffer, checks the image file once at start-up and runs one update at a time behind its start
// button: load the image, find the phone's boot-ROM port, check its edition, erase, send, finish.
//
// Every way out of the program (the exit button, a close request, a refused edition, a bad image
// at start-up) ends the process at once with exit code 0.
#pragma once

#include <array>
#include <string>

#include "framework/controls/form.h"
#include "framework/controls/memo.h"
#include "framework/controls/progress_bar.h"
#include "serial/comport.h"
#include "serial/progress_bar.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_memo.h"

namespace q88 {

// Lets the serial port move the window's progress bar.
class FormProgressBar : public ComportProgressBar {
 public:
  explicit FormProgressBar(fw::TProgressBar* bar = nullptr) : bar_(bar) {}
  int Position() const override { return bar_->Position(); }
  int Max() const override { return bar_->Max(); }
  void SetMin(int value) override { bar_->SetMin(value); }
  void SetMax(int value) override { bar_->SetMax(value); }
  void SetPosition(int value) override { bar_->SetPosition(value); }

 private:
  fw::TProgressBar* bar_;
};

class TForm1 : public fw::TForm {
  Q88_CLASS(TForm1, fw::TForm)
 public:
  TForm1();
  ~TForm1() override;

  // Published handlers, bound by name from the window description.
  void FormCreate(fw::TObject* sender);
  void FormClose(fw::TObject* sender, fw::TCloseAction& action);
  void Button_Exit_SystemClick(fw::TObject* sender);
  void Button_DownloadClick(fw::TObject* sender);

  void Button_Control(bool enabled);
  void Clean_Memo();
  void Print_Str_to_Memo(const std::string& text);
  // Returns only for an accepted edition; otherwise ends the process.
  void Check_Version();
  void Download_File();
  // The start-up test of the image file; returns only when it passes.
  void Checksum(const std::string& name);

  te::TTeMemo* mReceive() const { return Find<te::TTeMemo>("mReceive"); }
  fw::TProgressBar* ProgressBar1() const { return Find<fw::TProgressBar>("ProgressBar1"); }
  te::TTeButton* Button_Download() const { return Find<te::TTeButton>("Button_Download"); }
  te::TTeButton* Button_Exit_System() const { return Find<te::TTeButton>("Button_Exit_System"); }
  CComport& Comport() { return comport_; }
  const std::array<char, 64>& Phone_Version() const { return phone_version_; }

 private:
  template <class T>
  T* Find(const char* name) const {
    return fw::As<T>(FindComponent(name));
  }
  void Show_Message(const std::string& text);
  [[noreturn]] void End_Program();

  CComport comport_;
  FormProgressBar progress_;
  std::array<char, 64> phone_version_{};
};

}  // namespace q88
