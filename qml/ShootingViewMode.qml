import "ShootingView"

ShootingView {
}
