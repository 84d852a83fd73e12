Attribute VB_Name = "modPricing"
Option Explicit

' 订单的价格计算
Private Const rate As Double = 0.13

Public Function Discount(ByVal lngQuantity As Long, ByVal member As Boolean) As Double
Select Case lngQuantity
Case Is >= 100
Discount = 0.15
Case Is >= 10
If member Then
Discount = 0.1
Else
Discount = 0.05
End If
End Select
End Function

Public Function Total(prices() As Currency) As Currency
Dim i As Long, sum As Currency
On Error GoTo Failed
For i = LBound(prices) To UBound(prices)
' 跳过赠品
If prices(i) > 0 Then sum = sum + prices(i)
Next i
Total = sum * (1 + rate)
Exit Function
Failed:
MsgBox "无法计算总价: " & Err.Description
End Function
