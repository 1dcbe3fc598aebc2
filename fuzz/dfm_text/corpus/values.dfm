object X: TX
  A = (
    1
    1.5s
    2.5d
    3c
    {00FF}
    [a, b]
    nil)
  B = <
    item [1]
      C = #1234
    end>
end
