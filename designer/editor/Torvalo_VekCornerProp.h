#pragma once

#include "designer/tools/CornerTools.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tvo {

// The Corner Properties window: the current corner's name, required stops, longest and
// shortest path in four boxes. Not modal; OK hands the texts to `accept`, which writes them
// into the corner or names the box it refused (that box's text is then selected and the
// window stays). The close box and Esc discard the edits. A box that gets the focus selects
// its whole text.
class Torvalo_VekCornerProp : public QDialog {
    Q_OBJECT
public:
    using Accept = std::function<std::optional<int>(const CornerForm&)>;
    Torvalo_VekCornerProp(QWidget* owner, Accept accept);

    void fill(const CornerForm& form);
    CornerForm form() const;
    QLineEdit* box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QPushButton* okButton() const { return ok_; }

protected:
    bool event(QEvent* event) override;

private:
    void okClicked();

    Accept accept_;
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* ok_ = nullptr;
};

} // namespace tvo
