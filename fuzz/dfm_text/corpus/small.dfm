object TestForm: TTestForm
  Tag = 5
  object Label1: TTestWidget
    Caption = '執行'
    Font.Charset = CHINESEBIG5_CHARSET
  end
end
