#include "show_figure.h"

#include "core/bank/bank_error.h"
#include "core/bank/read_whole_file.h"
#include "core/figures/choose_figure.h"
#include "core/figures/figure_masking.h"
#include "core/platform/platform.h"
#include "core/program_state.h"
#include "form4.h"
#include "ui/session.h"

#include <QImage>
#include <string>

namespace corvane {

namespace {

QImage DecodePicture(const UnmaskedFile& file) {
    QImage picture;
    try {
        const std::string bytes = ReadWholeNativeFile(file.path, file.shownPath);
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                             static_cast<int>(bytes.size()));
    } catch (const BankError&) {
        return {};
    }
    return picture;
}

} // namespace

void ShowFigure(Session& session, int entry, int16_t kind) {
    FigureTables& figures = session.state().figures;
    ChooseFigure(figures, entry, kind);

    std::string failure;
    try {
        // Masked again when this scope ends, whatever happens inside it.
        const UnmaskedFigure unmasked(session.root(), figures);
        const QImage picture = DecodePicture(unmasked.file());
        if (picture.isNull()) {
            failure = FigureNotShownMessage(unmasked.file().shownPath);
        } else {
            session.LoadForm4().ShowPicture(picture);
        }
    } catch (const FigureError& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        session.UnloadForm4();
        session.platform().Message(failure);
    }
}

} // namespace corvane
