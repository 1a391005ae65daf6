(list *menu-wait* *form-title* *form-stayontop* *editor*)
