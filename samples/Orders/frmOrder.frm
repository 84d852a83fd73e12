VERSION 5.00
Begin VB.Form frmOrder 
   Caption         =   "订单"
   ClientHeight    =   3375
   ClientWidth     =   4680
   Begin VB.CommandButton Command1 
      Caption         =   "保存"
      Height          =   375
      Left            =   3120
      TabIndex        =   0
      Top             =   2760
      Width           =   1215
   End
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   1440
      TabIndex        =   3
      Top             =   240
      Width           =   2895
   End
   Begin VB.TextBox txtQuantity 
      Height          =   375
      Left            =   1440
      TabIndex        =   1
      Top             =   840
      Width           =   1335
   End
   Begin VB.Frame fraDelivery 
      Caption         =   "配送"
      Height          =   1095
      Left            =   240
      TabIndex        =   4
      Top             =   1440
      Width           =   4095
      Begin VB.OptionButton optDelivery 
         Caption         =   "自取"
         Height          =   375
         Index           =   0
         Left            =   240
         TabIndex        =   6
         Top             =   480
         Width           =   1575
      End
      Begin VB.OptionButton optDelivery 
         Caption         =   "快递"
         Height          =   375
         Index           =   1
         Left            =   2160
         TabIndex        =   5
         Top             =   480
         Width           =   1575
      End
   End
   Begin VB.Timer Timer1 
      Left            =   240
      Top             =   2760
   End
   Begin VB.Label Label1 
      Caption         =   "客户"
      Height          =   375
      Left            =   240
      TabIndex        =   2
      Top             =   240
      Width           =   1095
   End
   Begin VB.Label lblQuantity 
      Caption         =   "数量"
      Height          =   375
      Left            =   240
      TabIndex        =   7
      Top             =   840
      Width           =   1095
   End
End
Attribute VB_Name = "frmOrder"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
Dim order As New COrder
order.Customer = Text1.Text
MsgBox "已保存"
End Sub

Private Sub txtQuantity_KeyPress(KeyAscii As Integer)
If KeyAscii > vbKey9 Then KeyAscii = 0
End Sub
