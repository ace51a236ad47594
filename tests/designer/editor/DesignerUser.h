#pragma once

#include "EditorFixture.h"

#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tvo::test {

// A user at the designer: every change goes through the editor's entry points (toolbar
// buttons, menu commands, panel controls and the mouse on the drawing area), never into the
// records; the records are only read, to find where to click.
struct DesignerUser : EditorFixture {
    EditorState& state() { return editor.state(); }
    const TrackModel& model() { return editor.model(); }

    PointF screenOf(PointF world)
    {
        return {world.X * state().ViewZoom + state().ViewX, world.Y * state().ViewZoom + state().ViewY};
    }

    // A toolbar button that must be enabled (as far as the window was told) when pressed.
    void press(std::string_view key)
    {
        EXPECT_NE(ui.control(std::string(key), ControlState::Enabled), std::optional<bool>(false)) << key;
        editor.toolbarClick(key);
        surface.forget();
    }

    void click(PointF world, int button = 1)
    {
        const PointF p = screenOf(world);
        editor.MouseDown(button, 0, p.X, p.Y);
        editor.MouseUp(button, 0, p.X, p.Y);
        surface.forget();
    }

    // Clicks the centre of a space, which makes it current.
    void select(int lane, int space)
    {
        const Space* s = model().spaceAt(lane, space);
        ASSERT_NE(s, nullptr) << lane << "/" << space;
        click(s->Vtx[0]);
        EXPECT_EQ(makeCode(state().CurrLane, state().CurrSpace), makeCode(lane, space));
    }

    // Drags from `world` by (dx, dy) world units in one pointer move.
    void drag(PointF world, float dx, float dy)
    {
        const PointF p = screenOf(world);
        const float zoom = state().ViewZoom;
        editor.MouseDown(1, 0, p.X, p.Y);
        editor.MouseMove(1, 0, p.X + dx * zoom, p.Y + dy * zoom);
        editor.MouseUp(1, 0, p.X + dx * zoom, p.Y + dy * zoom);
        surface.forget();
    }

    // In "Rotate Space" mode a drag to the right from the empty `ground` turns the current
    // space one angle step per grid step of pointer travel.
    void rotate(PointF ground, int steps)
    {
        const PointF p = screenOf(ground);
        const float step = state().GridStep * 2;
        editor.MouseDown(1, 0, p.X, p.Y);
        for (int i = 1; i <= steps; ++i)
            editor.MouseMove(1, 0, p.X + step * static_cast<float>(i), p.Y);
        editor.MouseUp(1, 0, p.X + step * static_cast<float>(steps), p.Y);
        surface.forget();
    }

    void showDrawing(DrawToggle toggle)
    {
        if (!editor.viewOptions().isOn(toggle))
            editor.toggleDraw(toggle);
        surface.forget();
    }
};

} // namespace tvo::test
