object SampleForm: TSampleForm
  Left = 380
  Top = 116
  AutoScroll = False
  AutoSize = True
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Q88  '#31684#20363#35222#31383
  ClientHeight = 370
  ClientWidth = 354
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesigned
  OnClose = FormClose
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 0
    Top = 342
    Width = 60
    Height = 19
    AutoSize = False
    Caption = #22519#34892
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clNavy
    Font.Height = -16
    Font.Name = 'Sans'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label4: TLabel
    Left = 1
    Top = 0
    Width = 200
    Height = 17
    AutoSize = False
    Caption = #20351#29992#35498#26126#21450#35338#24687
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clWindowText
    Font.Height = -14
    Font.Name = 'Sans'
    Font.Style = []
    ParentFont = False
  end
  object ProgressBar1: TProgressBar
    Left = 1
    Top = 361
    Width = 338
    Height = 9
    Anchors = [akLeft, akTop, akRight, akBottom]
    TabOrder = 0
  end
  object mReceive: TMemo
    Left = 1
    Top = 17
    Width = 353
    Height = 273
    Lines.Strings = (
      'Q88 sample form'
      ''
      'This window is read from an embedded'
      'window description: a label, a progress bar,'
      'this read-only memo and two buttons.'
      ''
      #25353#19979#12300#38283#22987#12301#26371#22312#36889#35041#21152#19978#19968#34892#65292
      #20006#25226#36914#24230#26781#24448#21069#25512#12290
      ''
      'Tab moves the focus, Enter presses the'
      'default button and Esc the exit button.'
      '')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 1
    WantReturns = False
  end
  object Button_Start: TButton
    Left = 1
    Top = 297
    Width = 169
    Height = 41
    Caption = #38283#22987
    Default = True
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clWindowText
    Font.Height = -20
    Font.Name = 'Sans'
    Font.Style = []
    ParentFont = False
    TabOrder = 4
    OnClick = Button_StartClick
  end
  object Button_Exit: TButton
    Left = 185
    Top = 297
    Width = 169
    Height = 41
    Cancel = True
    Caption = #32080#26463#31243#24335
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clWindowText
    Font.Height = -20
    Font.Name = 'Sans'
    Font.Style = []
    ParentFont = False
    TabOrder = 5
    OnClick = Button_ExitClick
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 100
    OnTimer = Timer1Timer
  end
end
