object Form1: TTestForm
  Tag = 12
  object Alpha: TTestWidget
    Left = -3
    Width = 40000
    Big = -5000000000
    Visible = False
    Align = taClient
    Anchors = [taTop, taBottom]
    Ratio = 2.5
    Scale = 0.25s
    Price = 12.3456c
    When = 45000.5d
    Caption = 'It'#39's line one'#13#10'line two'
    Hint = #35338#24687' tip'
    Color = 1193046
    Font.Charset = CHINESEBIG5_CHARSET
    Font.Color = clRed
    Font.Height = -16
    Font.Name = '華康粗圓體'
    Font.Style = [tfsBold, tfsStrikeOut]
    Lines.Strings = (
      'first'
      ''
      
        'The quick brown fox jumps over the lazy dog while the cat watche' +
        's from afar.'
      
        '更新程式更新程式更新程式更新程式更新程式更' +
        '新程式更新程式更新程式')
    Blob = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      FF}
  end
  object Beta: TTestWidget
    Tag = 7
    Left = 0
    Ratio = 3.0
    Caption = ''
    Buddy = Alpha
    OnClick = ButtonClick
    Items = <
      item
        Caption = 'one'
        Value = 70000
        Target = Alpha
      end
      item [2]
        Value = 1
      end>
    object Nested: TTestWidget
      Left = 1
      Anchors = []
      Buddy = nil
      Blob = {0A0B}
    end
  end
  inherited Kept: TTestWidget [1]
    Left = 2
  end
  inline Frame1: TTestWidget
    Left = 4
    Color = clWindow
  end
end
