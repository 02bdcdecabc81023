#include "variables/ui/AusdruckSeite.h"

#include "controls/PromptEdit.h"
#include "foundation/Exceptions.h"
#include "variables/Ausdruck.h"
#include "variables/TextAusdruck.h"
#include "variables/Variablen.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace {

// The numeric formula's typing filter: letters, digits, blank and the formula characters, the
// power operator and the locale's decimal separator included.
class TZahlFormelEdit : public TErrorEdit
{
public:
    using TErrorEdit::TErrorEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString T = e->text();
        if (T.size() == 1 && T[0].isPrint() && !T[0].isLetterOrNumber() &&
            !QStringLiteral(" !#$%&()*+,-/?@[\\]^.").contains(T[0]) && T[0] != DezTrenner())
            return;
        TErrorEdit::keyPressEvent(e);
    }
};

} // namespace

TAusdruckSeite::TAusdruckSeite(bool Numerisch, QWidget* Parent)
    : QWidget(Parent), FNumerisch(Numerisch), FEval(std::make_unique<TExpressionEvaluator>())
{
    auto* G = new QGridLayout(this);
    G->addWidget(new QLabel(QStringLiteral("Ausdruck:"), this), 0, 0);
    EdtAusdruck = Numerisch ? new TZahlFormelEdit(this) : new TErrorEdit(this);
    G->addWidget(EdtAusdruck, 0, 1);
    G->addWidget(new QLabel(QStringLiteral("Akt. Wert:"), this), 1, 0);
    TxtAktWert = new QLabel(this);
    TxtAktWert->setTextFormat(Qt::PlainText);
    G->addWidget(TxtAktWert, 1, 1);
    G->setRowStretch(2, 1);
    G->setColumnStretch(1, 1);
    EdtAusdruck->OnChange = [this](QObject*) { Auswerten(); };
    EdtAusdruck->OnGetErrors = [this](TErrorEdit*, const QString&, std::vector<int32_t>& Errors) {
        Auswerten(&Errors);
    };
}

TAusdruckSeite::~TAusdruckSeite() = default;

void TAusdruckSeite::ShowVar(const TVarAusdruck* Var)
{
    EdtAusdruck->SetText(Var ? Var->Formel() : QString());
    Auswerten();
    EdtAusdruck->CheckErrors();
}

void TAusdruckSeite::StoreVar(TVarAusdruck* Var) const
{
    Var->SetFormel(EdtAusdruck->text());
}

void TAusdruckSeite::Auswerten(std::vector<int32_t>* Errors)
{
    const QString F = EdtAusdruck->text();
    QString Wert, Fehler;
    int32_t Pos = 0, Len = 0;
    if (!F.isEmpty()) {
        // A failing variable (a circular reference) is shown like an error of the formula.
        try {
            if (FNumerisch) {
                const double V = FEval->Calculate(F, Fehler);
                if (Fehler.isEmpty())
                    Wert = FloatToStrG(V);
                else {
                    Pos = FEval->ErrorPos();
                    Len = FEval->ErrorLen();
                }
            } else {
                ParseTextExpression(F, Wert, Fehler, Pos, Len);
            }
        } catch (const Exception& E) {
            Fehler = E.Message();
            Pos = 1;
            Len = int32_t(F.size());
        }
    }
    FFehler = !Fehler.isEmpty();
    TxtAktWert->setText(FFehler ? Fehler : Wert);
    TxtAktWert->setStyleSheet(FFehler ? QStringLiteral("color: red") : QString());
    if (Errors && FFehler) {
        Errors->push_back(std::max(1, Pos));
        Errors->push_back(std::max(1, Len));
    }
    if (OnUpdateUebernehmen)
        OnUpdateUebernehmen();
}
