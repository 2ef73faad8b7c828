/*
 * Builds the five panels of the log-in screen and fits them to the window. Each panel is filled
 * through a Form, which stacks the controls from the top and ties the submit action to a
 * LoginScript handler. The addresses of the nodes go into ui_, where the handlers find them.
 * size_objects then picks one Layout for the window's shape and applies it to all five panels,
 * hidden ones included.
 */
#include "lobby/LoginScript.h"
#include "ui/Popup.h"

namespace tresk {
namespace {

struct Layout {
    float scale;
    float panel_y;
    float error_y;
};

// From the first entry to the last the panels grow and move down. The error panel sits higher than
// the others: 75 against 25 in the first entry, so 50 above, but only 25 above in the last.
constexpr AspectLayouts<Layout> kLayouts{{
    {1, 25, 75},
    {1.1f, 25, 75},
    {1.25f, 0, 50},
    {1.3f, 0, 25},
}};

// Controls are centred, so 470 less 400 leaves 35 on each side.
constexpr float kPanelWidth = 470;
constexpr float kInnerWidth = 400;
constexpr float kControlHeight = 66;

enum class Typing { Shown, Hidden };

// Fills a panel from the top down, and makes it as high as what it holds.
class Form {
  public:
    Form(Node& canvas, std::string name, Action on_submit = {})
        : panel(add_panel(canvas, std::move(name), {})), on_submit_(std::move(on_submit)) {}

    void badge(std::string_view icon, Color color = theme::kPrimary) {
        Node& disc = add_shape(panel, "Badge", {{}, {88, 88}},
                               {.fill = color.faded(0.16f), .radius = theme::kRound});
        add_icon(stack(disc, 10), "Icon", {{}, {48, 48}}, icon, color);
    }
    Node& title(std::string name, std::string_view text) {
        return stack(
            add_label(panel, std::move(name), {{}, {kInnerWidth - 70, 52}}, text, kTitleLook), 4);
    }
    Node& paragraph(std::string name, std::string_view text, float height,
                    TextLook look = {22, theme::kMuted}) {
        return stack(add_paragraph(panel, std::move(name), {{}, {kInnerWidth, height}}, text, look),
                     16);
    }
    // Caption and control together take 26 + 4 + 66 + 16 = 112 units of depth.
    Node& field(std::string name, std::string_view caption, std::string hint,
                Typing typing = Typing::Shown) {
        stack(add_label(panel, "Caption", {{}, {kInnerWidth - 8, 26}}, caption,
                        {theme::kSmallSize, theme::kMuted, FontStyle::Bold, kLeft}),
              4);
        Node& field =
            add_field(panel, std::move(name), {{}, {kInnerWidth, kControlHeight}}, std::move(hint));
        field.input->password = typing == Typing::Hidden;
        // Submitting from the field does the same as pressing the form's main button, since both
        // get a copy of this action.
        field.input->on_submit = on_submit_;
        return stack(field, 16);
    }
    void submit_button(std::string name, std::string_view caption) {
        // Comes on top of the gap left by the control above: after a field it makes 16 + 10 = 26.
        depth_ += 10;
        button(std::move(name), caption, on_submit_, ButtonStyle::Primary);
    }
    void button(std::string name, std::string_view caption, Action on_click, ButtonStyle style) {
        const float height = style == ButtonStyle::Link ? 44 : kControlHeight;
        stack(add_button(panel, std::move(name), {{}, {kInnerWidth, height}}, caption,
                         std::move(on_click), style),
              10);
    }
    void line() { stack(add_line(panel, "Line", {{}, {kInnerWidth, 2}}), 22); }

    Node& panel;

  private:
    // Places a node below those before it, so the order of calls is the order on screen. The node
    // needs its final height first, as the offset goes to its centre. A badge of 88 at the
    // starting depth of 32 lands at -76 and, with its gap of 10, moves the depth to 130; the panel
    // is then 154 high. A title of 52 follows at -156.
    Node& stack(Node& node, float gap_below) {
        node.anchor(kTop, {0, -depth_ - node.size().y / 2});
        depth_ += node.size().y + gap_below;
        panel.set_size({kPanelWidth, depth_ + 24});
        return node;
    }

    Action on_submit_;
    float depth_ = 32;
};

}  // namespace

// size_objects and show_only use the panels without a null check, so all of them have to be built
// here.
void LoginScript::build_scene() {
    add_background(scene_);
    build_login_panel();
    build_signup_panel();
    build_reset_panels();
    build_error_panel();
    ui_.BusyText = &add_label(scene_.canvas(), "BusyText", {{}, {400, 40}}, "One moment...")
                        .anchor(kBottom, {0, 40});
    ui_.BusyText->active = false;
}

void LoginScript::build_login_panel() {
    Form form(scene_.canvas(), "LoginPanel", [this] { Login_Click(); });
    form.badge("person");
    form.title("Title", "Log In");
    form.paragraph("Subtitle", "Play online, make friends and keep your rating.", 58);
    ui_.EmailInput = &form.field("EmailInput", "Email", "you@example.com");
    ui_.PasswordInput = &form.field("PasswordInput", "Password", "Your password", Typing::Hidden);
    form.submit_button("LoginButton", "Log In");
    const Action Forgot_Click = [this] { show_only(ui_.ForgotPanel); };
    form.button("ForgotButton", "Forgot your password?", Forgot_Click, ButtonStyle::Link);
    form.line();
    form.button(
        "SignupButton", "Create an Account", [this] { Signup_Click(); }, ButtonStyle::Secondary);
    add_close_button(form.panel, [this] { Close_Login(); });
    // form.panel is a reference, so this is the address of the node itself and not of something
    // inside the local form.
    ui_.LoginPanel = &form.panel;
}

void LoginScript::build_signup_panel() {
    Form form(scene_.canvas(), "SignupPanel", [this] { Create_Account_Click(); });
    form.title("Title", "Sign Up");
    form.paragraph("Subtitle", "Others see only your display name.", 32);
    // The limits in these captions are only text; the checking is left to validate_signup, so the
    // two have to agree.
    ui_.DisplayName =
        &form.field("DisplayName", "Display name (up to 12 characters)", "Your name at the table");
    ui_.SignupEmailInput = &form.field("SignupEmailInput", "Email", "you@example.com");
    ui_.SignupPasswordInput =
        &form.field("SignupPasswordInput", "Password", "At least 6 characters", Typing::Hidden);
    ui_.ConfirmPasswordInput =
        &form.field("ConfirmPasswordInput", "Confirm password", "The same again", Typing::Hidden);
    form.submit_button("CreateAccountButton", "Create Account");
    const Action Close_Signup = [this] { show_only(ui_.LoginPanel); };
    add_close_button(form.panel, Close_Signup);
    ui_.SignupPanel = &form.panel;
}

void LoginScript::build_reset_panels() {
    // One action serves the close button of the first panel and both the button and the closer of
    // the second, all leading to log-in.
    const Action Close_Forgot = [this] { show_only(ui_.LoginPanel); };

    Form form(scene_.canvas(), "ForgotPanel", [this] { Reset_Click(); });
    form.badge("key");
    form.title("Title", "Reset Password");
    form.paragraph("Subtitle", "We'll email you a password that is good for an hour.", 58);
    ui_.ResetEmailInput = &form.field("ResetEmailInput", "Email", "you@example.com");
    form.submit_button("ResetButton", "Send Email");
    add_close_button(form.panel, Close_Forgot);
    ui_.ForgotPanel = &form.panel;

    Form sent(scene_.canvas(), "ResetConfiration", Close_Forgot);
    sent.badge("mail", theme::kGreenText);
    sent.title("Title", "Check Your Email");
    sent.paragraph(
        "Text", "A password is on its way. Log in with it, then choose a new one in your profile.",
        120, {});
    sent.submit_button("OkButton", "Back to Log In");
    sent.panel.closer = Closer{Close_Forgot, true};
    ui_.ResetConfiration = &sent.panel;
}

void LoginScript::build_error_panel() {
    Form form(scene_.canvas(), "ErrorPanel", [this] { dismiss_error(); });
    form.badge("warning", theme::kRedText);
    ui_.ErrorHeader = &form.title("ErrorHeader", "");
    // The panel's height is settled here from the 100 units of this paragraph. show_error changes
    // the text but not the size, so long messages have to fit.
    ui_.ErrorText = &form.paragraph("ErrorText", "", 100, {});
    form.submit_button("OkButton", "OK");
    form.panel.closer = Closer{[this] { dismiss_error(); }, true};
    ui_.ErrorPanel = &form.panel;
}

void LoginScript::size_objects() {
    const Layout& layout = aspect_.choose(kLayouts);
    for (Node* panel : {ui_.LoginPanel, ui_.SignupPanel, ui_.ForgotPanel, ui_.ResetConfiration}) {
        panel->set_scale(layout.scale).anchored_position = {0, layout.panel_y};
    }
    ui_.ErrorPanel->set_scale(layout.scale).anchored_position = {0, layout.error_y};
}

}  // namespace tresk
